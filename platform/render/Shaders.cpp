/*
 * Holds the GLSL bodies of the mesh, shadow, sky, particle and UI programs, in vertex and fragment
 * pairs whose out and in variables must agree in name and type. The two fog macros are string
 * literals pasted in front of a body, so FogAmount and its uniforms are declared before main.
 * Attribute locations are fixed here and must match the vertex arrays, while uniforms are found by
 * name, so renaming one also means changing the C++ lookup.
 */
#include "platform/render/Shaders.h"

// Shared by every lit pass: how much fog covers a point at distance d.
#define TR_FOG_FUNCTION                                            \
  "uniform int uFogMode;\n"                                        \
  "uniform vec3 uFogParams;\n"                                     \
  "uniform vec3 uFogColor;\n"                                      \
  "float FogAmount(float d) {\n"                                   \
  "  if (uFogMode == 1) {\n"                                       \
  "    float span = max(uFogParams.z - uFogParams.y, 1e-4);\n"     \
  "    return clamp((d - uFogParams.y) / span, 0.0, 1.0);\n"       \
  "  }\n"                                                          \
  "  if (uFogMode == 2) return 1.0 - exp(-uFogParams.x * d);\n"    \
  "  if (uFogMode == 3) { float k = uFogParams.x * d; return 1.0 - exp(-k * k); }\n" \
  "  return 0.0;\n"                                                \
  "}\n"

// The same, with the mode fixed when the variant is built (FOG_MODE 0..3):
// the mesh pass shades most of the screen, and a software renderer pays for
// every branch it keeps.
#define TR_FIXED_FOG_FUNCTION                                      \
  "uniform vec3 uFogParams;\n"                                     \
  "uniform vec3 uFogColor;\n"                                      \
  "float FogAmount(float d) {\n"                                   \
  "#if FOG_MODE == 1\n"                                            \
  "  return clamp((d - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);\n" \
  "#elif FOG_MODE == 2\n"                                          \
  "  return 1.0 - exp(-uFogParams.x * d);\n"                       \
  "#elif FOG_MODE == 3\n"                                          \
  "  float k = uFogParams.x * d;\n"                                \
  "  return 1.0 - exp(-k * k);\n"                                  \
  "#else\n"                                                        \
  "  return 0.0;\n"                                                \
  "#endif\n"                                                       \
  "}\n"

namespace tr::shaders {

// The ambient tint follows the normal's height: n.y = 1 takes the bright sky factors, -1 the
// ground ones, and 0 their average, which is exactly 1 in each channel, as in (0.72 + 1.28) / 2.
// With uLit at 0, vAmbient becomes 1 and vSun 0, so the surface shows its plain colour.
// uSunDirection points the way the light travels, hence the minus sign. vShadow drops w without
// dividing, so uShadowMatrix must be affine.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uLit;
out vec3 vWorld;
out vec2 vUv;
out vec3 vAmbient;
out vec3 vSun;
out vec3 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  // Lit per vertex: the game's shapes are flat-faced, and a software
  // renderer's time goes on pixels. Only the sun's share waits for the
  // shadow test per pixel.
  vec3 n = normalize(uNormalMatrix * aNormal);
  float diffuse = max(dot(n, -uSunDirection), 0.0);
  // Hemispheric ambient: brighter from the sky above, a darker, warmer bounce
  // from the ground below; an upright face gets the ambient colour itself.
  vec3 ambient = mix(uAmbient * vec3(0.72, 0.7, 0.66), uAmbient * vec3(1.28, 1.3, 1.34), n.y * 0.5 + 0.5);
  vAmbient = mix(vec3(1.0), ambient, uLit);
  vSun = uSunColor * diffuse * uLit;
  vShadow = (uShadowMatrix * vec4(world.xyz + n * 0.06, 1.0)).xyz;  // pushed off the surface: no acne
  vWorld = world.xyz;
  vUv = aUv * uUvScale + uUvOffset;
  gl_Position = uViewProjection * world;
}
)";

// Needs FOG_MODE and TEXTURED set by the preprocessor, which gives one program per combination.
// The shadow test scales only vSun, so a shadowed point keeps its ambient light. Fog is mixed in
// after lighting and leaves alpha alone, so a transparent surface stays as transparent in fog. In
// linear fog uFogParams.y is the start and z the end: from 10 to 60, a point at 35 gets (35 - 10)
// / 50 = 0.5. The 1e-4 floor avoids dividing by zero when start and end are equal.
const char* const kMeshFragment = TR_FIXED_FOG_FUNCTION R"(
in vec3 vWorld;
in vec2 vUv;
in vec3 vAmbient;
in vec3 vSun;
in vec3 vShadow;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uCameraPosition;
layout(location = 0) out vec4 fragColor;
void main() {
#if TEXTURED
  vec4 base = uColor * texture(uTexture, vUv);
#else
  vec4 base = uColor;
#endif
  // The map's border is always clear and its depth clamps, so points outside it come out lit.
  vec3 light = vAmbient + vSun * texture(uShadowMap, vShadow);
#if FOG_MODE == 0
  fragColor = vec4(base.rgb * light, base.a);
#else
  // Distance per pixel from the interpolated position: exact even on a long road strip.
  float fog = FogAmount(length(vWorld - uCameraPosition));
  fragColor = vec4(mix(base.rgb * light, uFogColor, fog), base.a);
#endif
}
)";

// Reads only the position, at the same location 0 as the mesh shader, so the same vertex arrays
// serve both. Here uViewProjection receives the sun's matrix, not the camera's.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// Depth is written by the fixed pipeline and the map has no colour attachment, so there is nothing
// to output.
const char* const kShadowFragment = R"(
void main() {}
)";

// Each grid corner is turned back into a world point on the near and far planes; their difference
// is the view ray, and the divisions by w undo the perspective. Below the horizon the ground
// colour is reached in full at h = -1/6. Haze is strongest at h = 0 and gone at 0.3; at 0.15 half
// of uFogHorizon is left. Writing z = w = 1 puts the sky on the far plane, so under a
// less-or-equal depth test it fills only pixels where nothing nearer was drawn.
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec3 uGround;
uniform vec3 uFogColor;
uniform float uFogHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec3 vColor;
out vec3 vDirection;
void main() {
  // The gradient and the sun's glow are worked out at the corners of a
  // screen grid and blended between them: smooth enough for a sky, and
  // nearly free per pixel.
  vec4 nearPoint = uInverseViewProjection * vec4(aNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(aNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float h = dir.y;
  vec3 sky = h >= 0.0 ? mix(uBottom, uTop, pow(clamp(h, 0.0, 1.0), 0.6))
                      : mix(uBottom, uGround, clamp(-h * 6.0, 0.0, 1.0));
  float towards = max(dot(dir, uToSun), 0.0);
  sky += uSunColor * (pow(towards, 24.0) * 0.35 + pow(towards, 4.0) * 0.08);
  // Fogged scenes fade into the sky at the horizon instead of ending at a line.
  float haze = uFogHorizon * (1.0 - smoothstep(0.0, 0.3, abs(h)));
  vColor = mix(sky, uFogColor, haze);
  vDirection = dir;
  gl_Position = vec4(aNdc, 1.0, 1.0);
}
)";

// The direction is normalised again because blending between corners shortens it, and the sun's
// disc depends on tiny differences in the cosine: it is full within about 1.4 degrees of the sun
// and gone by about 2.1. Adding 0.12 to the height keeps the cloud lookup finite at the horizon.
// With a cover of 0.52, clouds begin at density 0.48 and are full at 0.73. They are mixed in after
// the disc, so they hide it, though a tenth of the sky still shows through.
const char* const kSkyFragment = R"(
in vec3 vColor;
in vec3 vDirection;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform sampler2D uClouds;
uniform vec2 uCloudDrift;
uniform float uCloudCover;
uniform vec3 uCloudColor;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 dir = normalize(vDirection);
  vec3 colour = vColor + uSunColor * smoothstep(0.9993, 0.9997, dot(dir, uToSun));
  // Clouds on a flat layer overhead, thinning towards the horizon.
  float up = max(dir.y, 0.0);
  vec2 layer = dir.xz / (up + 0.12) * 0.08 + uCloudDrift;
  float density = texture(uClouds, layer).r;
  float cover = smoothstep(1.0 - uCloudCover, 1.25 - uCloudCover, density) * smoothstep(0.0, 0.18, up);
  fragColor = vec4(mix(colour, uCloudColor, cover * 0.9), 1.0);
}
)";

// With uStreak at 0 the quad faces the camera and spans size each way per unit of aCorner. Above 0
// its long axis follows the velocity, so faster drops draw longer, and its width runs across both
// the velocity and the line to the camera. The 1e-5 nudge keeps normalize from getting a zero
// vector when a drop stands still or flies straight at the eye.
const char* const kParticleVertex = TR_FOG_FUNCTION R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aVelocityAlpha;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform float uStreak;
out vec2 vCorner;
out float vAlpha;
out float vFog;
void main() {
  vec3 centre = aPositionSize.xyz;
  float size = aPositionSize.w;
  vec3 right = uCameraRight * size;
  vec3 up = uCameraUp * size;
  if (uStreak > 0.0) {
    vec3 v = aVelocityAlpha.xyz;
    up = v * uStreak;
    vec3 toCamera = uCameraPosition - centre;
    right = normalize(cross(up, toCamera) + vec3(1e-5, 0.0, 0.0)) * size;
  }
  vec3 world = centre + right * aCorner.x + up * aCorner.y;
  vCorner = aCorner;
  vAlpha = aVelocityAlpha.w;
  // A drop or flake is far smaller than the fog varies over: its corners carry the fog for every pixel.
  vFog = FogAmount(length(world - uCameraPosition));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A streak fades linearly towards all four edges: at corner (0.5, 0.5) it keeps 0.25 of its alpha.
// A round flake is solid out to radius 0.4, half gone at 0.7 and empty from 1, which hides the
// quad's square corners. Nearly invisible pixels are discarded and so skip blending.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in float vAlpha;
in float vFog;
uniform vec3 uFogColor;
uniform vec4 uColor;
uniform float uStreak;
layout(location = 0) out vec4 fragColor;
void main() {
  float shape = uStreak > 0.0 ? (1.0 - abs(vCorner.x)) * (1.0 - abs(vCorner.y))
                              : 1.0 - smoothstep(0.4, 1.0, length(vCorner));
  float alpha = uColor.a * vAlpha * shape;
  if (alpha < 0.01) discard;
  fragColor = vec4(mix(uColor.rgb, uFogColor, vFog), alpha);
}
)";

// Maps pixels to clip space: on a screen 800 wide, x = 400 gives 0 and x = 800 gives 1. The y axis
// is not flipped, so y = 0 is the bottom edge of the target.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uAlphaOnly at 1 the texture's red channel is used as coverage and the colour comes from the
// vertices alone; otherwise the texel is tinted by the vertex colour, alpha included.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

#undef TR_FOG_FUNCTION
#undef TR_FIXED_FOG_FUNCTION

}  // namespace tr::shaders

/*
 * Turns the world's mesh renderers and particle effects into draw calls for each camera. Prepare
 * gathers the frame's cameras, items and effects once, and the draws then read those lists, so it
 * has to run before them. For one camera, DrawCamera renders the shadow map, clears, draws opaque
 * meshes, the sky and transparent meshes, and finishes with particles. pass_ and current_ remember
 * what the mesh programs already hold, so uniforms and program switches are not repeated.
 */
#include "platform/render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/FogUniforms.h"
#include "platform/render/Frustum.h"
#include "platform/render/Matrices.h"
#include "platform/render/Shaders.h"

namespace tr {

namespace {


void ClearColor(Color c) {
  glClearColor(c.r, c.g, c.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init(bool gles, int shadowSize, std::string& error) {
  if (!shadows_.Init(gles, shadowSize, error)) return false;
  meshPrograms_.Init(gles);
  sky_.Init(gles);
  particles_.Init(gles);
  textures_.Init();
  // Set last, so a failed shadow setup leaves the flag untouched.
  Mesh::drawing = true;
  return true;
}

// Stops at the first failure, so `error` belongs to that program and the later ones are not
// attempted.
bool SceneRenderer::BuildEveryProgram(std::string& error) {
  return meshPrograms_.BuildAll(error) && sky_.BuildProgram(error) && shadows_.BuildProgram(error) &&
         particles_.BuildProgram(error);
}

// Rebuilds everything from scratch. Items keep plain pointers to GPU meshes and materials, so
// those must outlive the frame's draws.
void SceneRenderer::Prepare(World& world, float time) {
  time_ = time;
  stats_.Clear();
  Camera::AllCameras(cameras_);
  items_.clear();
  scratch_.clear();
  world.ComponentsOfClass(MeshRenderer::StaticClass(), scratch_, false);
  for (const Component* c : scratch_) {
    if (c->enabled()) AddItem(*c);
  }
  effects_.clear();
  scratch_.clear();
  world.ComponentsOfClass(ParticleEffect::StaticClass(), scratch_, false);
  for (const Component* c : scratch_) {
    if (c->enabled()) effects_.push_back(static_cast<const ParticleEffect*>(c));
  }
}

// Runs before any camera is considered, so a changed mesh is uploaded even if no view ends up
// showing it. Renderers with no mesh, or one without triangles, add no item.
void SceneRenderer::AddItem(const Component& component) {
  const auto& renderer = static_cast<const MeshRenderer&>(component);
  if (!renderer.mesh) return;
  const GpuMesh* gpu = meshes_.Get(*renderer.mesh);
  if (!gpu) return;
  Item& item = items_.emplace_back();
  item.gpu = gpu;
  item.material = renderer.material;
  item.model = renderer.transform().LocalToWorld();
  NormalMatrix(item.model, item.normalMatrix);
  item.centre = item.model.MultiplyPoint(renderer.mesh->boundsCenter());
  // Scaling by the largest axis keeps the sphere around the mesh under uneven scale: radius 2
  // under scale (1, 3, 1) becomes 6.
  item.radius = renderer.mesh->boundsRadius() * LargestScale(item.model);
  item.layer = renderer.gameObject().layer();
  // Decides the list, the blending and the shadow: alpha 0.5 is transparent, while anything from
  // 0.999 up is drawn as opaque.
  item.transparent = renderer.material && renderer.material->color.a < 0.999f;
  item.castsShadow = renderer.castShadows && !item.transparent && !(renderer.material && renderer.material->unlit);
}

// Reads the lists Prepare filled. Without a camera nothing counts, not even a skybox.
bool SceneRenderer::HasScene() const {
  return !cameras_.empty() && (!items_.empty() || !effects_.empty() || RenderSettings::skybox);
}

// Cameras tied to a panel are skipped here. `framebuffer` must already be bound; it is remembered
// so that the shadow pass can be told where the view is being drawn.
void SceneRenderer::DrawScreenCameras(Vec2 screenSize, unsigned framebuffer) {
  framebuffer_ = framebuffer;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  bool any = false;
  for (const Camera* camera : cameras_) {
    if (camera->viewportPanel) continue;
    DrawCamera(*camera, camera->PixelRect(screenSize));
    any = true;
  }
  // With no camera to clear the target, the previous contents would show through.
  if (!any) ClearColor(Color::Black());
  glDisable(GL_SCISSOR_TEST);
  framebuffer_ = 0;  // minimap panels draw straight onto the screen
}

void SceneRenderer::DrawCamera(const Camera& camera, Rect pixels) {
  auto x = static_cast<GLint>(std::lround(pixels.x)), y = static_cast<GLint>(std::lround(pixels.y));
  auto w = static_cast<GLsizei>(std::lround(pixels.width)), h = static_cast<GLsizei>(std::lround(pixels.height));
  // Also keeps the aspect ratio below from dividing by zero.
  if (w <= 0 || h <= 0) return;
  ++stats_.cameras;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  Mat4 viewProjection = camera.ProjectionMatrix(static_cast<float>(w) / static_cast<float>(h)) * camera.ViewMatrix();
  DrawShadows(camera, camera.viewportPanel != nullptr);
  // The shadow pass draws with its own viewport, so the camera's rectangle is set again. The
  // scissor matters to Clear as well: glClear ignores the viewport, and only the scissor keeps it
  // off neighbouring cameras.
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  Clear(camera);
  Vec3 eye = camera.transform().position();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // our meshes wind clockwise seen from outside
  glCullFace(GL_BACK);
  DrawItems(camera, viewProjection, eye);
  stats_.particles += particles_.Draw(effects_, camera, viewProjection, time_, stats_.drawCalls);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

// Leaves through either End or UseLit, so the mesh pass that follows has a shadow state chosen for
// this camera.
void SceneRenderer::DrawShadows(const Camera& camera, bool panel) {
  const Light* sun = Light::Sun();
  // Looking down from high above (the minimap), shadows would only clutter the map.
  if (!sun || panel || camera.orthographic) {
    shadows_.UseLit();
    return;
  }
  const Transform& view = camera.transform();
  // Centres the map ahead of the camera, where shadows are seen: a reach of 100 would put the
  // focus 70 in front.
  Vec3 focus = view.position() + view.forward() * (ShadowPass::kReach * 0.7f);
  if (!shadows_.Begin(focus, sun->Direction())) {
    shadows_.UseLit();
    return;
  }
  Frustum box(shadows_.lightViewProjection());
  for (const Item& item : items_) {
    // Casters are tested against the light's box rather than the camera's view, because a mesh
    // outside the picture can still throw its shadow into it.
    if (!item.castsShadow || !camera.DrawsLayer(item.layer) || !box.SphereVisible(item.centre, item.radius)) continue;
    shadows_.SetModel(item.model);
    glBindVertexArray(item.gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
  }
  shadows_.End(framebuffer_, 0, 0, shadows_.size(), shadows_.size());
}

// The Skybox case has three outcomes: a sky material clears depth only, another material gives its
// flat colour, and no material falls back to the camera's background.
void SceneRenderer::Clear(const Camera& camera) {
  const Material* sky = RenderSettings::skybox;
  switch (camera.clearFlags) {
    case CameraClear::Skybox:
      if (sky && sky->sky) {
        glClear(GL_DEPTH_BUFFER_BIT);  // the sky fills what the scene leaves uncovered, after it
      } else {
        ClearColor(sky ? sky->color : camera.backgroundColor);
      }
      break;
    case CameraClear::SolidColor: ClearColor(camera.backgroundColor); break;
    case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClear::Nothing: break;
  }
}

// Must agree with the Skybox case in Clear, which leaves the colour uncleared on the strength of
// the same test.
bool SceneRenderer::DrawsSky(const Camera& camera) {
  const Material* sky = RenderSettings::skybox;
  return camera.clearFlags == CameraClear::Skybox && sky && sky->sky;
}

// Collects the values shared by every mesh of one camera without sending them; UseMeshProgram does
// that for the variants actually used. Call it after DrawShadows, whose matrix those variants then
// receive.
void SceneRenderer::BeginMeshPass(const Mat4& viewProjection, Vec3 eye, bool fogged) {
  pass_.viewProjection = viewProjection;
  pass_.eye = eye;
  const Light* sun = Light::Sun();
  // Without a sun the direction is only a valid placeholder: the black colour at zero intensity
  // adds no light.
  pass_.sunDirection = sun ? sun->Direction().Normalized() : Vec3{0, -1, 0};
  Color sunColor = sun ? sun->color : Color::Black();
  float intensity = sun ? sun->intensity : 0.0f;
  pass_.sunColor = {sunColor.r * intensity, sunColor.g * intensity, sunColor.b * intensity};
  pass_.fogMode = fogged ? CurrentFogMode() : 0;
  // One bit per variant. Clearing it makes each variant take the new camera's values again.
  pass_.prepared = 0;
  current_ = -1;
  // DrawItem binds pictures without choosing a unit, so unit 0 has to be active.
  glActiveTexture(GL_TEXTURE0);
}

const MeshUniforms* SceneRenderer::UseMeshProgram(bool textured) {
  int index = MeshPrograms::IndexOf(textured, pass_.fogMode);
  const MeshProgram* variant = meshPrograms_.Get(index);
  if (!variant) return nullptr;
  const MeshUniforms& u = variant->uniforms;
  if (index == current_) return &u;
  variant->program.Use();
  current_ = index;
  // Uniforms stay with their program, so returning to a variant within a pass needs only the
  // switch. Index 6 is tested as bit 64.
  if (pass_.prepared & (1u << index)) return &u;
  // A variant's first use in this pass: it gets the camera's and the scene's values once.
  pass_.prepared |= 1u << index;
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, pass_.viewProjection.m);
  glUniform3f(u.cameraPosition, pass_.eye.x, pass_.eye.y, pass_.eye.z);
  glUniform3f(u.sunDirection, pass_.sunDirection.x, pass_.sunDirection.y, pass_.sunDirection.z);
  glUniform3f(u.sunColor, pass_.sunColor.x, pass_.sunColor.y, pass_.sunColor.z);
  Color ambient = RenderSettings::ambientLight;
  glUniform3f(u.ambient, ambient.r, ambient.g, ambient.b);
  // The fog mode is compiled into the variant, so there is no mode uniform to set.
  SetFogUniforms(-1, u.fogParams, u.fogColor);
  glUniform1i(u.texture, 0);
  glUniform1i(u.shadowMap, 1);
  glUniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, shadows_.shadowMatrix().m);
  return &u;
}

void SceneRenderer::DrawItems(const Camera& camera, const Mat4& viewProjection, Vec3 eye) {
  // A map looks straight down from high above: distance fog would wash the whole course out.
  BeginMeshPass(viewProjection, eye, !camera.orthographic);
  Frustum frustum(viewProjection);
  opaque_.clear();
  transparent_.clear();
  // Only over a sky, whose horizon takes the fog's colour, can a hidden mesh be left out unseen.
  const float fogged = DrawsSky(camera) ? FullyFoggedDistance() : std::numeric_limits<float>::infinity();
  for (Item& item : items_) {
    if (!camera.DrawsLayer(item.layer) || !frustum.SphereVisible(item.centre, item.radius)) continue;
    // Distance to the nearest point of the bounds, negative with the eye inside: a centre 5 away
    // with radius 8 gives -3. It is overwritten for each camera.
    item.distance = Distance(item.centre, eye) - item.radius;
    float cull = camera.layerCullDistances[static_cast<size_t>(item.layer)];
    // A layer limit of 0 means no limit. Measuring from the near side keeps a large mesh until all
    // of its sphere is beyond the limit.
    if (cull > 0 && item.distance > cull) continue;
    if (item.distance > fogged) continue;
    (item.transparent ? transparent_ : opaque_).push_back(&item);
  }
  // Nearest centre first: the depth test then rejects hidden pixels before they are shaded. The
  // nearest point of the bounds would put every large piece of ground (whose bounds hold the
  // camera) first, and the road, the cars and the props would then shade their pixels again.
  auto centreDistance = [](const Item* item) { return item->distance + item->radius; };
  std::sort(opaque_.begin(), opaque_.end(),
            [&](const Item* a, const Item* b) { return centreDistance(a) < centreDistance(b); });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item* item : opaque_) DrawItem(*item);
  // Drawn after the opaque meshes, so the depth test can spare it the pixels they cover, and
  // before the transparent ones, which blend over it.
  if (DrawsSky(camera) && sky_.Draw(*RenderSettings::skybox, viewProjection, time_)) {
    ++stats_.drawCalls;
    // The sky switched to its own program, so the next mesh must bind its variant again.
    current_ = -1;
  }
  if (transparent_.empty()) return;
  // Farthest first, since blending needs what lies behind to be in the picture already.
  std::sort(transparent_.begin(), transparent_.end(), [](const Item* a, const Item* b) { return a->distance > b->distance; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item* item : transparent_) DrawItem(*item);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::DrawItem(const Item& item) {
  const Material* material = item.material;
  Color color = material ? material->color : Color::White();
  const Sprite* picture = material ? material->mainTexture : nullptr;
  if (picture) color = {color.r * picture->tint.r, color.g * picture->tint.g, color.b * picture->tint.b, color.a * picture->tint.a};
  Vec2 uvScale = material ? material->textureScale : Vec2{1, 1};
  Vec2 uvOffset = material ? material->textureOffset : Vec2{};
  unsigned texture = textures_.Get(picture);
  // The white texture marks an item without a picture to sample, which gets the cheaper untextured
  // variant.
  const MeshUniforms* program = UseMeshProgram(texture != textures_.white());
  // A variant that cannot be built leaves its items out of the picture instead of drawing them
  // with the wrong program.
  if (!program) return;
  const MeshUniforms& uniforms = *program;
  glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, item.model.m);
  glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, item.normalMatrix);
  glUniform4f(uniforms.color, color.r, color.g, color.b, color.a);
  glUniform2f(uniforms.uvScale, uvScale.x, uvScale.y);
  glUniform2f(uniforms.uvOffset, uvOffset.x, uvOffset.y);
  glUniform1f(uniforms.lit, material && material->unlit ? 0.0f : 1.0f);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(item.gpu->vertexArray);
  glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  stats_.triangles += item.gpu->indexCount / 3;
}

}  // namespace tr

/*
 * Compiles one mesh shader source into variants that differ only in their defines. Init describes
 * them, Get readies one when it is asked for, and BuildAll goes through the whole set; both look
 * up the uniforms after a successful build.
 */
#include "platform/render/MeshPrograms.h"

#include "platform/render/Shaders.h"

namespace tr {

namespace {

// The initialiser is positional: its order must match the fields of MeshUniforms, or values land
// in the wrong uniform.
void Locate(MeshProgram& variant) {
  const GlProgram& p = variant.program;
  variant.uniforms = {p.Uniform("uModel"), p.Uniform("uNormalMatrix"), p.Uniform("uViewProjection"),
                      p.Uniform("uCameraPosition"), p.Uniform("uUvScale"), p.Uniform("uColor"),
                      p.Uniform("uTexture"), p.Uniform("uSunDirection"), p.Uniform("uSunColor"),
                      p.Uniform("uAmbient"), p.Uniform("uLit"), p.Uniform("uFogParams"), p.Uniform("uFogColor"),
                      p.Uniform("uUvOffset"), p.Uniform("uShadowMatrix"), p.Uniform("uShadowMap")};
}

}  // namespace

void MeshPrograms::Init(bool gles) {
  for (int textured = 0; textured < 2; ++textured) {
    for (int fog = 0; fog < kFogModes; ++fog) {
      // A textured variant with fog mode 2 sits at 4 + 2 = 6.
      MeshProgram& variant = variants_[static_cast<size_t>(IndexOf(textured == 1, fog))];
      std::string defines = "#define TEXTURED " + std::to_string(textured) + "\n#define FOG_MODE " + std::to_string(fog) + "\n";
      variant.program.Define("mesh", shaders::kMeshVertex, shaders::kMeshFragment, gles, defines);
    }
  }
}

const MeshProgram* MeshPrograms::Get(int index) {
  MeshProgram& variant = variants_[static_cast<size_t>(index)];
  // A model location of 0 or more marks a variant already located.
  if (variant.uniforms.model >= 0) return &variant;
  if (!variant.program.Ready()) return nullptr;
  Locate(variant);
  return &variant;
}

bool MeshPrograms::BuildAll(std::string& error) {
  for (MeshProgram& variant : variants_) {
    if (!variant.program.Build(error)) return false;
    Locate(variant);
  }
  return true;
}

}  // namespace tr

#pragma once
// The renderer's shader bodies (no version line: GlProgram adds the one for
// the context). Kept within what OpenGL ES 3.0 accepts.
namespace tr::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace tr::shaders

#pragma once
// Draws the 3-D scene as each camera sees it: the sky (or the camera's clear
// colour), every mesh renderer lit by the sun and the ambient colour with
// distance fog, then the weather particles. What to draw is gathered once a
// frame; each camera then culls by layer and view volume. Drawing allocates
// nothing once the lists have grown to the scene's size.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GpuMeshes.h"
#include "platform/render/MeshPrograms.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/SkyPass.h"
#include "platform/render/Textures.h"
#include "platform/ui/Rect.h"

namespace tr {

class Camera;
class Component;
class Material;
class World;

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
  int particles = 0;
  void Clear() { *this = {}; }
};

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // `shadowSize`: texels a side of the sun's shadow map.
  bool Init(bool gles, int shadowSize, std::string& error);
  // Each program is built when a frame first needs it; this builds them all now, false with `error` when one fails.
  bool BuildEveryProgram(std::string& error);
  // Gathers this frame's cameras, meshes and effects; `time` drives the particles.
  void Prepare(World& world, float time);
  // Every camera without a viewport panel, lowest depth first, into `framebuffer` (0: the
  // screen) of `screenSize` pixels; with no camera it is cleared black.
  void DrawScreenCameras(Vec2 screenSize, unsigned framebuffer = 0);
  // One camera into a rectangle of screen pixels (the UI pass uses it for minimap panels).
  void DrawCamera(const Camera& camera, Rect pixels);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Whether this frame's cameras see anything but their clear colour (meshes, weather or a sky).
  bool HasScene() const;
  RenderStats& stats() { return stats_; }
  Textures& textures() { return textures_; }

 private:
  struct Item {
    const GpuMesh* gpu = nullptr;
    const Material* material = nullptr;
    Mat4 model;
    float normalMatrix[9] = {};
    Vec3 centre;
    float radius = 0;
    int layer = 0;
    bool transparent = false;
    bool castsShadow = true;
    float distance = 0;  // to the camera being drawn
  };
  // What every mesh drawn by one camera shares.
  struct MeshPass {
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 sunDirection;
    Vec3 sunColor;
    int fogMode = 0;
    unsigned prepared = 0;  // bit per variant: camera values already set
  };

  void AddItem(const Component& renderer);
  void Clear(const Camera& camera);
  static bool DrawsSky(const Camera& camera);
  void BeginMeshPass(const Mat4& viewProjection, Vec3 eye, bool fogged);
  const MeshUniforms* UseMeshProgram(bool textured);
  void DrawItems(const Camera& camera, const Mat4& viewProjection, Vec3 eye);
  // The sun's shadow map for what this camera looks at (cleared for minimap panels).
  void DrawShadows(const Camera& camera, bool panel);
  void DrawItem(const Item& item);

  MeshPrograms meshPrograms_;
  MeshPass pass_;
  int current_ = -1;  // the mesh variant in use
  SkyPass sky_;
  ShadowPass shadows_;
  ParticlePass particles_;
  GpuMeshes meshes_;
  Textures textures_;
  std::vector<Camera*> cameras_;
  std::vector<Component*> scratch_;
  std::vector<Item> items_;
  std::vector<const Item*> opaque_;
  std::vector<const Item*> transparent_;
  std::vector<const ParticleEffect*> effects_;
  float time_ = 0;
  unsigned framebuffer_ = 0;  // where the camera being drawn draws
  RenderStats stats_;
};

}  // namespace tr

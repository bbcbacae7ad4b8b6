// The 3-D pass as a player sees it: lit, front faces out, sky, fog, unlit
// materials, minimap cameras in their panels and weather particles.
#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/graphics/RenderSettings.h"
#include "tests/platform/render/RenderTestKit.h"

namespace tr::testing {
namespace {

class SceneRenderTest : public RenderFixture {
 protected:
  Camera* MakeCamera(Vec3 position, Vec3 target) {
    Object* o = engine_->world().CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform.SetPosition(position);
    o->transform.LookAt(target);
    return o->AddComponent<Camera>();
  }
  Light* MakeSun(Vec3 direction, float intensity = 1) {
    Object* o = engine_->world().CreateObject("Sun");
    o->transform.SetRotation(Quat::LookRotation(direction));
    auto* light = o->AddComponent<Light>();
    light->color = Color::White();
    light->intensity = intensity;
    return light;
  }
  Object* MakeBox(Vec3 position, Vec3 size, const Material& material) {
    Object* o = engine_->world().CreateObject("Box");
    o->transform.SetPosition(position);
    o->transform.SetLocalScale(size);
    o->AddComponent<MeshRenderer>(&UnitBox(), &material);
    return o;
  }
  Vec2 Centre() const { return Screen() * 0.5f; }
};

// Programs are built when a frame first needs one, so a variant no scene here
// happens to draw (a fog mode, a textured surface) is checked by building them
// all (and on an ES context below).
TEST_F(SceneRenderTest, EveryProgramBuilds) {
  std::string error;
  EXPECT_TRUE(window_->renderer().BuildEveryProgram(error)) << error;
}

TEST_F(SceneRenderTest, FacesTowardTheCameraAreDrawnAndLitBySunAndAmbient) {
  MakeCamera({0, 0, -5}, {0, 0, 0});
  RenderSettings::ambientLight = Color::Black();
  Material& red = Material::Get("test red");
  red.color = {1, 0, 0, 1};
  MakeBox({0, 0, 0}, {2, 2, 2}, red);
  // Light travelling away from the camera hits the face the camera sees; the
  // back faces get none, so wrongly wound triangles would show black.
  Light* sun = MakeSun({0, 0, 1});
  Rgb lit = PixelAt(Capture(), Centre());
  EXPECT_GT(lit.r, 0.9f);
  EXPECT_LT(lit.g, 0.1f);

  sun->intensity = 0;
  RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1};
  Rgb ambientOnly = PixelAt(Capture(), Centre());
  EXPECT_NEAR(ambientOnly.r, 0.5f, 0.03f);
}

TEST_F(SceneRenderTest, SkyGradientRunsFromHorizonToZenith) {
  MakeCamera({0, 1, 0}, {0, 1, 10});
  Material& sky = Material::Sky("test sky", {0, 0, 1, 1}, {1, 1, 1, 1});
  sky.groundColor = {0, 1, 0, 1};
  RenderSettings::skybox = &sky;
  Picture frame = Capture();
  Rgb top = PixelAt(frame, {Centre().x, Screen().y - 2});
  Rgb horizon = PixelAt(frame, Centre());
  Rgb below = PixelAt(frame, {Centre().x, 2});
  EXPECT_GT(top.b - top.r, 0.25f);
  EXPECT_GT(horizon.r, 0.9f);
  EXPECT_GT(below.g - below.r, 0.25f);
}

TEST_F(SceneRenderTest, FogCoversDistantObjectsWithItsColour) {
  MakeCamera({0, 0, 0}, {0, 0, 1});
  MakeSun({0, -1, 1});
  Material& black = Material::Get("test black");
  black.color = Color::Black();
  MakeBox({0, 0, 60}, {20, 20, 1}, black);
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 40;
  RenderSettings::fogColor = {0.8f, 0.7f, 0.6f, 1};
  Rgb far = PixelAt(Capture(), Centre());
  EXPECT_NEAR(far.r, 0.8f, 0.03f);
  EXPECT_NEAR(far.b, 0.6f, 0.03f);
  RenderSettings::fog = false;
  Rgb clear = PixelAt(Capture(), Centre());
  EXPECT_LT(clear.r, 0.05f);
}

TEST_F(SceneRenderTest, UnlitMaterialsKeepTheirColour) {
  MakeCamera({0, 0, -4}, {0, 0, 0});
  MakeSun({0, 0, 1}, 2.0f);
  Material& sign = Material::Get("test sign");
  sign.color = {0.2f, 0.6f, 0.9f, 1};
  sign.unlit = true;
  MakeBox({0, 0, 0}, {3, 3, 1}, sign);
  Rgb pixel = PixelAt(Capture(), Centre());
  EXPECT_NEAR(pixel.r, 0.2f, 0.02f);
  EXPECT_NEAR(pixel.g, 0.6f, 0.02f);
  EXPECT_NEAR(pixel.b, 0.9f, 0.02f);
}

TEST_F(SceneRenderTest, PanelCameraDrawsOnlyInsideItsPanel) {
  Camera* main = MakeCamera({0, 0, -4}, {0, 0, 0});
  main->clearFlags = CameraClear::SolidColor;
  main->backgroundColor = {0, 0, 0, 1};
  Object* canvas = MakeCanvas();
  Object* panel = MakeWidget(canvas, "Minimap", {1000, 500, 200, 150});
  Object* mapObject = engine_->world().CreateObject("Minimap Camera");
  auto* map = mapObject->AddComponent<Camera>();
  map->clearFlags = CameraClear::SolidColor;
  map->backgroundColor = {1, 0, 1, 1};
  map->viewportPanel = panel;
  map->orthographic = true;
  map->depth = 5;
  Picture frame = Capture();
  float k = Screen().x / 1280.0f;
  Rgb inside = PixelAt(frame, Vec2{1100, 575} * k);
  Rgb outside = PixelAt(frame, Vec2{900, 575} * k);
  EXPECT_GT(inside.r, 0.95f);
  EXPECT_GT(inside.b, 0.95f);
  EXPECT_LT(outside.r + outside.b, 0.05f);
  panel->SetActive(false);  // a hidden minimap panel hides its camera's view too
  Rgb hidden = PixelAt(Capture(), Vec2{1100, 575} * k);
  EXPECT_LT(hidden.r + hidden.b, 0.05f);
}

TEST_F(SceneRenderTest, WeatherParticlesShowAroundTheCamera) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color::Black();
  Picture empty = Capture();
  Object* weather = engine_->world().CreateObject("Weather");
  weather->transform.SetPosition({0, 0, 10});
  for (ParticleKind kind : {ParticleKind::Rain, ParticleKind::Snow, ParticleKind::Dust}) {
    auto* effect = weather->AddComponent<ParticleEffect>();
    effect->kind = kind;
    effect->areaSize = {20, 10, 20};
    Picture withWeather = Capture();
    int changed = 0;
    for (size_t i = 0; i < empty.rgba.size(); i += 4) changed += withWeather.rgba[i] != empty.rgba[i];
    EXPECT_GT(changed, 500) << "kind " << static_cast<int>(kind);
    engine_->world().Destroy(effect);
    engine_->world().FlushDestroyed();
  }
}

// The weather's box surrounds the camera, which sees about a quarter of it: the
// particles behind it or out to the sides are never handed to the driver, and those
// in view still are, whichever way the camera turns.
TEST_F(SceneRenderTest, WeatherDrawsOnlyTheParticlesInView) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 1});
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color::Black();
  Object* weather = engine_->world().CreateObject("Weather", &camera->gameObject());
  auto* effect = weather->AddComponent<ParticleEffect>();
  effect->kind = ParticleKind::Snow;
  const int alive = effect->ParticleCount();
  for (Vec3 target : {Vec3{0, 0, 1}, Vec3{1, 0, 0}, Vec3{0, 0, -1}, Vec3{-1, -0.3f, 0}}) {
    camera->transform().LookAt(target);
    Capture();
    int drawn = window_->renderer().stats().particles;
    EXPECT_GT(drawn, alive / 10) << "looking towards " << target.x << "," << target.y << "," << target.z;
    EXPECT_LT(drawn, alive / 2) << "looking towards " << target.x << "," << target.y << "," << target.z;
  }
}

}  // namespace
}  // namespace tr::testing

namespace tr::testing {
namespace {

// The shaders stay within OpenGL ES 3.0, so a phone port costs little: every
// program builds, and the same scene and widgets draw the same, on an ES context.
TEST(GlesContextTest, TheSameShadersDrawOnOpenGlEs) {
  WindowConfig config;
  config.preferGles = true;
  std::string error;
  std::unique_ptr<GameWindow> window = OpenTestWindow(error, config);
  ASSERT_TRUE(window) << error;
  if (!window->window().gles()) GTEST_SKIP() << "this driver offers no OpenGL ES 3.0 context";
  EXPECT_TRUE(window->renderer().BuildEveryProgram(error)) << error;
  Engine engine;
  Object* camera = engine.world().CreateObject("Camera");
  camera->transform.SetPosition({0, 0, -4});
  camera->AddComponent<Camera>();
  RenderSettings::Reset();
  RenderSettings::skybox = &Material::Sky("es sky", {0, 0, 1, 1}, {1, 1, 1, 1});
  RenderSettings::fog = true;
  Material& green = Material::Get("es green");
  green.color = {0, 1, 0, 1};
  green.unlit = true;
  engine.world().CreateObject("Box")->AddComponent<MeshRenderer>(&UnitBox(), &green);
  engine.world().CreateObject("Snow")->AddComponent<ParticleEffect>()->kind = ParticleKind::Snow;
  window->Render(engine.world());
  Picture frame;
  Vec2 size = window->screenSize();
  frame.width = static_cast<int>(size.x);
  frame.height = static_cast<int>(size.y);
  window->renderer().ReadPixels(size, frame.rgba);
  Rgb centre = PixelAt(frame, size * 0.5f);
  EXPECT_GT(centre.g, 0.5f);
  EXPECT_LT(centre.r, 0.3f);
  EXPECT_GT(PixelAt(frame, {size.x * 0.5f, size.y - 2}).b, 0.5f);
  RenderSettings::Reset();
}

}  // namespace
}  // namespace tr::testing

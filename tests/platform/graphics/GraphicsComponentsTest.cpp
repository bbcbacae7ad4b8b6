// The scene-facing graphics components as headless runs use them: camera
// projection and the main camera, fog amounts, weather sampling, wheels and
// vehicle visuals, and audio sources on a backend that records what it is told.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/VehicleVisual.h"
#include "platform/graphics/WeatherShelter.h"
#include "platform/graphics/WheelVisual.h"

namespace tr {
namespace {

class GraphicsTest : public ::testing::Test {
 protected:
  Engine engine;
  // Members are initialised in declaration order, so engine has to stay above this reference,
  // whose initialiser calls into it.
  World& world = engine.world();
};

TEST_F(GraphicsTest, CameraProjectsAheadToTheCentreAndRightToTheRight) {
  Object* o = world.CreateObject("camera");
  o->transform.SetPosition({0, 0, -10});
  auto* camera = o->AddComponent<Camera>();
  Vec2 screen{1280, 720};
  // The camera stands at z = -10 and looks along +z, so the origin lies 10 units ahead. It lands
  // on the middle of a 1280 by 720 screen, and the returned z is that distance of 10, not a
  // normalised depth.
  Vec3 centre = camera->WorldToScreenPoint({0, 0, 0}, screen);
  EXPECT_NEAR(centre.x, 640, 0.01f);
  EXPECT_NEAR(centre.y, 360, 0.01f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  EXPECT_GT(camera->WorldToScreenPoint({1, 1, 0}, screen).x, 640);
  // A point higher in the world gets a larger y, so screen y grows upwards from the bottom edge.
  EXPECT_GT(camera->WorldToScreenPoint({1, 1, 0}, screen).y, 360);
  // The near plane maps to depth -1, the far plane to +1.
  Mat4 p = camera->ProjectionMatrix(16.0f / 9);
  // MultiplyPoint leaves out the perspective divide, so the test divides by the point's distance
  // ahead itself. Without that division the results would not be normalised depths.
  Vec3 nearPoint = p.MultiplyPoint({0, 0, camera->nearClipPlane}) / camera->nearClipPlane;
  Vec3 farPoint = p.MultiplyPoint({0, 0, camera->farClipPlane}) / camera->farClipPlane;
  EXPECT_NEAR(nearPoint.z, -1, 1e-4f);
  EXPECT_NEAR(farPoint.z, 1, 1e-3f);
}

TEST_F(GraphicsTest, MainCameraIsTheTaggedOneElseAFullScreenOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto* minimap = world.CreateObject("minimap")->AddComponent<Camera>();
  // A camera that draws into a panel does not count as full screen, so main() still finds nothing
  // although a camera now exists.
  minimap->viewportPanel = world.CreateObject("panel");
  EXPECT_EQ(Camera::main(), nullptr);
  auto* chase = world.CreateObject("chase")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), chase);
  Object* tagged = world.CreateObject("tagged");
  tagged->tag = "MainCamera";
  auto* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  // Deactivating the tagged object takes its camera out of the choice, and main() falls back to
  // the full-screen one.
  tagged->SetActive(false);
  EXPECT_EQ(Camera::main(), chase);
  std::vector<Camera*> all;
  minimap->depth = -1;
  Camera::AllCameras(all);
  // The list leaves out the inactive tagged camera but includes the panel camera that main()
  // passes over. The minimap, given depth -1, is expected ahead of the chase camera.
  EXPECT_EQ(all, (std::vector<Camera*>{minimap, chase}));
}

// One row of the table below. The expected amount runs from 0 for clear air to 1 for full fog.
struct FogCase {
  FogMode mode;
  float distance;
  float expected;
};

class FogAmountTest : public ::testing::TestWithParam<FogCase> {
 protected:
  void TearDown() override { RenderSettings::Reset(); }  // scene-wide values must not leak into other tests
};

TEST_P(FogAmountTest, FollowsTheModesFormula) {
  RenderSettings::Reset();
  RenderSettings::fog = true;
  RenderSettings::fogMode = GetParam().mode;
  // Every case sets the values of all the modes. The linear mode works from the start and end
  // distances, the two exponential ones from the density.
  RenderSettings::fogDensity = 0.05f;
  RenderSettings::fogStartDistance = 10;
  RenderSettings::fogEndDistance = 30;
  EXPECT_NEAR(RenderSettings::FogAmount(GetParam().distance), GetParam().expected, 1e-4f);
  // The switch overrides mode and distance: with fog off the amount is exactly 0, even where the
  // same case gave 1 a moment before.
  RenderSettings::fog = false;
  EXPECT_EQ(RenderSettings::FogAmount(GetParam().distance), 0);
}

// Linear is (distance - 10) / (30 - 10), clamped to 0..1: 20 gives 0.5, 5 gives 0 and 50 gives 1.
// Exponential at 20 is 1 - exp(-0.05 * 20) = 0.632121. The squared mode squares the exponent, so
// 20 gives the same value because 1 squared is 1, while 10 gives 1 - exp(-0.25) = 0.221199.
INSTANTIATE_TEST_SUITE_P(Modes, FogAmountTest,
                         ::testing::Values(FogCase{FogMode::Linear, 5, 0}, FogCase{FogMode::Linear, 20, 0.5f},
                                           FogCase{FogMode::Linear, 50, 1}, FogCase{FogMode::Exponential, 20, 0.632121f},
                                           FogCase{FogMode::ExponentialSquared, 20, 0.632121f},
                                           FogCase{FogMode::ExponentialSquared, 10, 0.221199f}));

TEST_F(GraphicsTest, WeatherIsAPureFunctionOfTimeInsideItsBox) {
  Object* o = world.CreateObject("snow");
  o->transform.SetPosition({100, 5, 0});
  auto* snow = o->AddComponent<ParticleEffect>();
  snow->kind = ParticleKind::Snow;
  snow->emissionRate = 100;
  // The box is centred on the object at {100, 5, 0}, so it spans x from 95 to 105 and y from 1 to
  // 9. The bounds checked in the loop come from these numbers.
  snow->areaSize = {10, 8, 10};
  std::vector<Particle> first(ParticleEffect::kMaxParticles), again(ParticleEffect::kMaxParticles);
  int count = snow->Sample(3.5f, first);
  ASSERT_EQ(count, snow->ParticleCount());
  EXPECT_EQ(count, static_cast<int>(100 * snow->Lifetime()));
  // A second sample at the same time must repeat the first exactly, so Sample may not depend on
  // earlier calls or on frames that have run.
  ASSERT_EQ(snow->Sample(3.5f, again), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(first[i].position, again[i].position);
    EXPECT_NEAR(first[i].position.x, 100, 5.0f + 0.61f);  // sway stays near the box
    EXPECT_GE(first[i].position.y, 1 - 1e-3f);
    EXPECT_LE(first[i].position.y, 9 + 1e-3f);
  }
  snow->Sample(3.6f, again);
  EXPECT_NE(first[0].position, again[0].position);
  // The cap lets a buffer of kMaxParticles hold the result whatever rate a scene asks for.
  snow->emissionRate = 1e9f;
  EXPECT_EQ(snow->ParticleCount(), ParticleEffect::kMaxParticles);
  std::vector<Particle> few(3);
  // Sample stops at the end of the buffer it is given and returns how many particles it wrote,
  // here 3.
  EXPECT_EQ(snow->Sample(0, few), 3);
}

// A tunnel turned across the rain: no drop inside it, the rain all round it,
// and all of it back once the tunnel is gone.
TEST_F(GraphicsTest, NoWeatherFallsInsideAnEnabledShelter) {
  Object* o = world.CreateObject("rain");
  auto* rain = o->AddComponent<ParticleEffect>();
  rain->areaSize = {40, 20, 40};
  Object* tunnel = world.CreateObject("tunnel");
  tunnel->transform.SetPosition({0, 0, 0});
  tunnel->transform.SetEulerAngles({0, 30, 0});
  auto* shelter = tunnel->AddComponent<WeatherShelter>();
  shelter->size = {10, 8, 30};
  std::vector<Particle> drops(ParticleEffect::kMaxParticles);
  int all = rain->ParticleCount();
  int kept = rain->Sample(2.0f, drops);
  EXPECT_LT(kept, all);
  // The shelter takes 10 * 8 * 30 = 2400 of the rain box's 40 * 20 * 40 = 32000 cubic units, about
  // 7.5 percent, so far more than half of the drops must survive.
  EXPECT_GT(kept, all / 2) << "the box around the tunnel is still wet";
  for (int i = 0; i < kept; ++i) ASSERT_FALSE(shelter->Covers(drops[static_cast<size_t>(i)].position));
  // The shelter's half sizes are 5, 4 and 15, so this point, given in the tunnel's own axes, lies
  // just inside a corner.
  EXPECT_TRUE(shelter->Covers(tunnel->transform.TransformPoint({4.9f, 3.9f, 14.9f})));
  // In an unturned box 4.9 and 14.9 would be within 5 and 15. Taken as world coordinates they miss
  // the box turned by 30 degrees.
  EXPECT_FALSE(shelter->Covers({4.9f, 0, 14.9f})) << "the box turns with its object";
  tunnel->SetActive(false);
  EXPECT_EQ(rain->Sample(2.0f, drops), all);
  // Switched on again first, so that the last check shows the effect of destroying the shelter and
  // not of the earlier deactivation.
  tunnel->SetActive(true);
  world.Destroy(tunnel);
  // A frame runs before the check, so the test does not depend on Destroy taking effect at once.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(rain->Sample(2.0f, drops), all);
}

TEST_F(GraphicsTest, WheelsTurnAndSpinFromTheirWheelState) {
  Object* car = world.CreateObject("car");
  VehicleParts parts = BuildVehicleVisual(*car);
  ASSERT_NE(parts.body, nullptr);
  ASSERT_NE(parts.cabin, nullptr);
  EXPECT_NE(parts.body->GetComponent<MeshRenderer>(), nullptr);
  // The wheels are ordered front before rear and left before right: index 0 is front left with
  // negative x and positive z, index 3 is rear right.
  WheelVisual* frontLeft = parts.wheels[0];
  EXPECT_LT(frontLeft->restPosition.x, 0);
  EXPECT_GT(frontLeft->restPosition.z, 0);
  EXPECT_GT(parts.wheels[3]->restPosition.x, 0);
  EXPECT_LT(parts.wheels[3]->restPosition.z, 0);
  EXPECT_EQ(parts.WheelObjects()[2], &parts.wheels[2]->gameObject());

  // The arguments are steering angle, spin angle and vertical offset. The next frame turns them
  // into a rotation of 30 degrees about y with 90 about x, and lifts the wheel 0.05 above its rest
  // position.
  frontLeft->Set(30, 90, 0.05f);
  engine.Frame(1.0 / 60);
  Transform& wheel = frontLeft->transform();
  EXPECT_LT(Angle(wheel.localRotation(), Quat::Euler(90, 30, 0)), 0.01f);
  EXPECT_NEAR(wheel.localPosition().y, frontLeft->restPosition.y + 0.05f, 1e-5f);
  // Rolling one circumference brings the spin back round.
  frontLeft->Set(0, 0, 0);
  frontLeft->Roll(2 * std::numbers::pi_v<float> * frontLeft->radius);
  // One circumference is 360 degrees of spin. DeltaAngle compares round the circle, so the check
  // holds whether the angle is stored as 0 or 360.
  EXPECT_NEAR(DeltaAngle(0, frontLeft->spinAngle), 0, 0.01f);
  // Posed by someone else, an unchanged wheel state leaves the pose alone.
  engine.Frame(1.0 / 60);
  // The frame just before this has already applied the state left by Set and Roll. Without it the
  // next frame would still see a change and write over this pose.
  wheel.SetLocalRotation(Quat::Euler(0, 0, 45));
  engine.Frame(1.0 / 60);
  EXPECT_LT(Angle(wheel.localRotation(), Quat::Euler(0, 0, 45)), 0.01f);
}

// Remembers what the audio source asked of it.
class RecordingAudio : public AudioBackend {
 public:
  void PlayMusic(const AudioClip&, bool) override {}
  void StopMusic() override {}
  void PlayOneShot(const AudioClip& clip, float volume) override { oneShots.push_back({clip.name, volume}); }
  // Hands out 0, 1, 2 and so on as source handles, so the counter also tells how many sources were
  // opened.
  int OpenSource() override { return opened++; }
  void PlaySource(int, const AudioClip&, bool loop, float volume, float pitch) override {
    playing = true;
    looping = loop;
    lastVolume = volume;
    lastPitch = pitch;
  }
  void SetSourceVolume(int, float volume, float pitch) override { lastVolume = volume, lastPitch = pitch; }
  void StopSource(int) override { playing = false; }
  void CloseSource(int) override { ++closed; }
  // One flag stands for all sources and the handle is ignored, so this backend suits tests with a
  // single playing source.
  bool SourcePlaying(int) const override { return playing; }
  void SetMasterVolume(float) override {}

  int opened = 0, closed = 0;
  bool playing = false, looping = false;
  // Starts at -1, a value the tests never expect, so a volume or pitch that was never passed on
  // shows up.
  float lastVolume = -1, lastPitch = -1;
  std::vector<std::pair<std::string, float>> oneShots;
};

TEST_F(GraphicsTest, AudioSourcePlaysOnEnableFollowsVolumeAndStopsWhenDisabled) {
  RecordingAudio audio;
  Audio::SetBackend(&audio);
  AudioClip hum("engine");
  // The clip, loop and pitch are set before EndBuild, so they are in place when the source starts.
  // Nothing in this test calls Play.
  world.BeginBuild();
  Object* car = world.CreateObject("car");
  auto* source = car->AddComponent<AudioSource>();
  source->clip = &hum;
  source->loop = true;
  source->pitch = 9;  // beyond the range: clamped
  world.EndBuild();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(audio.looping);
  EXPECT_EQ(audio.lastPitch, 4);
  source->volume = 0.4f;
  source->pitch = 1.5f;
  // Changes to volume and pitch reach the backend in the next frame, with no new call to Play.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(audio.lastVolume, 0.4f);
  EXPECT_EQ(audio.lastPitch, 1.5f);
  source->PlayOneShot(&hum, 0.5f);
  // A one-shot is scaled by the source's own volume: 0.4 * 0.5 = 0.2. Halving a float is exact, so
  // plain equality works.
  EXPECT_EQ(audio.oneShots.back().second, 0.2f);
  car->SetActive(false);
  // Checked without a frame in between: disabling the object stops the sound at once.
  EXPECT_FALSE(audio.playing);
  world.Destroy(car);
  engine.Frame(1.0 / 60);
  EXPECT_EQ(audio.closed, 1);
  // The recorder is a local while the engine lives on until the fixture is torn down, so the
  // backend is cleared before the recorder goes out of scope.
  Audio::SetBackend(nullptr);
}

TEST_F(GraphicsTest, AudioSourceWithoutAClipWarnsAndStaysQuiet) {
  RecordingAudio audio;
  Audio::SetBackend(&audio);
  auto* source = world.CreateObject("silent")->AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // Without a clip, Play does not even open a source on the backend.
  EXPECT_EQ(audio.opened, 0);
  Audio::SetBackend(nullptr);
}

}  // namespace
}  // namespace tr

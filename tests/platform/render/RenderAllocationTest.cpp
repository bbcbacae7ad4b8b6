// A steady rendered frame allocates nothing: every list the renderer fills
// keeps its capacity from frame to frame. Counted with a replaced global
// allocator, over a scene that uses every drawing path.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/VehicleVisual.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/window/WindowToasts.h"
#include "tests/platform/render/RenderTestKit.h"

namespace {
// Replaces the global operator new and delete so that heap requests are counted while a flag is
// set. The test builds a scene, runs warm-up frames that let the renderer's lists grow, raises the
// flag around 30 rendered frames and expects a count of zero. The replacement holds for the whole
// program, so with the flag down the operators must act as ordinary ones.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  // Any thread may allocate, hence the atomics. Relaxed order is enough, because the counter does
  // not publish other data.
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for lack of memory, while operator new must
  // return a non-null pointer for size 0.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// This form reports failure as null. An exception leaving a noexcept function would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// The memory comes from malloc, so each form of delete has to release it with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tr::testing {
namespace {

class RenderAllocationTest : public RenderFixture {};

TEST_F(RenderAllocationTest, SteadyFramesAllocateNothing) {
  World& world = engine_->world();
  Object* cameraObject = world.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform.SetPosition({0, 3, -8});
  cameraObject->transform.LookAt({0, 0, 5});
  cameraObject->AddComponent<Camera>();
  world.CreateObject("Sun")->AddComponent<Light>();
  RenderSettings::skybox = &Material::Sky("alloc sky", {0.2f, 0.4f, 0.8f, 1}, {0.8f, 0.9f, 1, 1});
  RenderSettings::fog = true;
  const Vec3 path[] = {{0, 0, -20}, {0, 0, 20}, {10, 0, 60}};
  world.CreateObject("Road")->AddComponent<MeshRenderer>(&BuildRoadStrip(Mesh::Get("alloc road"), path, 8), &Material::Colored({0.3f, 0.3f, 0.3f, 1}));
  for (int i = 0; i < 3; ++i) {
    Object* car = world.CreateObject("Car");
    car->transform.SetPosition({0, 0.4f, i * 6.0f});
    BuildVehicleVisual(*car);
  }
  Object* glass = world.CreateObject("Glass");
  glass->transform.SetPosition({3, 1, 4});
  glass->AddComponent<MeshRenderer>(&UnitBox(), &Material::Colored({0.5f, 0.8f, 1, 0.4f}));
  world.CreateObject("Rain", cameraObject)->AddComponent<ParticleEffect>();

  Object* canvas = MakeCanvas();
  auto* label = MakeWidget(canvas, "Timer", {20, 620, 400, 80})->AddComponent<Text>();
  label->fontSize = 40;
  label->bestFit = true;
  auto* radial = MakeWidget(canvas, "Gauge", {1100, 20, 150, 150})->AddComponent<Image>();
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->SetFillAmount(0.6f);
  MakeWidget(canvas, "Pedal", {20, 20, 200, 120})->AddComponent<Image>()->gameObject().AddComponent<Button>();
  MakeWidget(canvas, "Volume", {400, 20, 300, 40})->AddComponent<Slider>()->SetValue(0.4f);
  Object* minimapPanel = MakeWidget(canvas, "Minimap", {1000, 500, 250, 200});
  auto* minimap = world.CreateObject("Minimap Camera")->AddComponent<Camera>();
  minimap->viewportPanel = minimapPanel;
  minimap->orthographic = true;
  WindowToasts toasts(nullptr);
  window_->SetToasts(&toasts);
  toasts.ShowToast("Checkpoint saved");

  auto frame = [&](int i) {
    label->text = i % 2 ? "1:15" : "1:14";  // same length: a label's own text may not grow
    engine_->Frame(1.0 / 60);
    window_->Render(world);
    window_->Present();
  };
  // Lists reach their working size here, before counting starts; growth in these frames is
  // allowed.
  for (int i = 0; i < 10; ++i) frame(i);
  long before = allocations.load();
  counting = true;
  // Leaves out engine_->Frame, so only rendering and presenting are measured, not the simulation.
  for (int i = 0; i < 30; ++i) {
    // Changes the last digit in place, from "1:10" to "1:19" and round again. The label gets new
    // text in each frame without the test itself allocating a string.
    label->text[3] = static_cast<char>('0' + i % 10);
    window_->Render(world);
    window_->Present();
  }
  // Lowered before the checks, so that allocations made by GoogleTest or the clean-up stay out of
  // the count.
  counting = false;
  // The window holds a pointer to the local toasts, so it must be detached before that object goes
  // out of scope.
  window_->SetToasts(nullptr);
  EXPECT_EQ(allocations.load() - before, 0) << "heap allocations over 30 rendered frames";
  // A renderer that drew nothing would also allocate nothing; this makes sure the scene was really
  // drawn.
  EXPECT_GT(window_->renderer().stats().drawCalls, 10);
}

}  // namespace
}  // namespace tr::testing

// A chain-mode world headless: two cars driven by the AI at 65 km/h along a
// 2 km course of road pieces, a 20-link chain between them, 60 simulated
// seconds per run. Reports simulated seconds per CPU second for the whole
// engine frame and the share of it that is Bullet's own stepping of the same
// bodies in the same run (the ratio the physics layer should keep near 1).
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/ChainBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/VehicleController.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RoadPiece(tr::World& world, float z, float length, float width) {
  tr::Object* piece = world.CreateObject("Road");
  piece->transform.SetPosition({0, 0, z});
  const float cell = 10;
  piece->AddComponent<tr::MeshCollider>()->SetFlatGrid(static_cast<int>(width / cell),
                                                       static_cast<int>(length / cell), cell);
}

tr::VehicleController* Car(tr::World& world, const char* name, float z,
                           const std::shared_ptr<const tr::CoursePath>& path) {
  tr::Object* car = world.CreateObject(name);
  car->SetLayer(8);
  car->transform.SetPosition({0, 1, z});
  car->AddComponent<tr::BoxCollider>()->size = {1.8f, 0.8f, 4.2f};
  car->AddComponent<tr::Rigidbody>()->SetMass(1200);
  auto* vehicle = car->AddComponent<tr::VehicleController>();
  auto* ai = car->AddComponent<tr::AIVehicleController>();
  ai->SetPath(path);
  ai->maxSpeed = 65;
  return vehicle;
}

struct ChainWorld {
  ChainWorld() : physics(engine) {
    tr::World& world = engine.world();
    world.BeginBuild();
    for (float z = -50; z < 2000; z += 100) RoadPiece(world, z, 100, 30);
    auto path = std::make_shared<const tr::CoursePath>(std::vector<tr::Vec3>{{0, 0, -40}, {0, 0, 1990}});
    tr::VehicleController* player = Car(world, "Player", 0, path);
    tr::VehicleController* ai = Car(world, "Ai", 11, path);
    tr::Object* left = world.CreateObject("ChainJointLeft", &player->gameObject());
    left->transform.SetLocalPosition({0, -0.35f, 2.3f});
    tr::Object* right = world.CreateObject("ChainJointRight", &ai->gameObject());
    right->transform.SetLocalPosition({0, -0.35f, -2.3f});
    tr::ChainBuilder::Build(world, *world.CreateObject("Chain"), *left, *right);
    world.EndBuild();
    physics.IgnoreLayerCollision(8, 8, true);
  }
  tr::Engine engine;
  tr::PhysicsWorld physics;
};

void BM_ChainModeSixtySeconds(benchmark::State& state) {
  double cpu = 0, native = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<ChainWorld>();
    world->physics.SetMeasureNative(true);
    state.ResumeTiming();
    double start = CpuSeconds();
    for (int i = 0; i < 3000; ++i) world->engine.Frame(0.02);
    cpu += CpuSeconds() - start;
    native += world->physics.nativeSeconds();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  double runs = static_cast<double>(state.iterations());
  state.counters["sim_s_per_cpu_s"] = 60.0 * runs / cpu;
  state.counters["raw_bullet_sim_s_per_cpu_s"] = 60.0 * runs / native;
  state.counters["ratio_to_raw_bullet"] = cpu / native;
}
BENCHMARK(BM_ChainModeSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

// Cost of one engine frame with 1,000 objects of 3 components each, 1,000
// running tweens and 1,000 pending delayed calls, and the heap allocations a
// steady-state frame makes (the goal is none).
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Register.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"

namespace {

// A component that does a little per-frame work, like a typical behaviour.
class Spinner : public tr::Component {
  TR_COMPONENT(Spinner)

 public:
  float speed = 10;
  void Update() override { transform().Rotate({0, speed * tr::Time::deltaTime(), 0}); }
  void Never() {}
};

class Counter : public tr::Component {
  TR_COMPONENT(Counter)

 public:
  int frames = 0;
  void Update() override { ++frames; }
};

class Idle : public tr::Component {
  TR_COMPONENT(Idle)
};

}  // namespace

TR_REGISTER(Spinner, tr::Component) {
  r.Field("speed", &Spinner::speed);
  r.Op("Never", &Spinner::Never);
}
TR_REGISTER(Counter, tr::Component) { r.Field("frames", &Counter::frames); }
TR_REGISTER(Idle, tr::Component) {}

namespace {

void BuildWorld(tr::Engine& engine) {
  tr::World& world = engine.world();
  world.BeginBuild();
  for (int i = 0; i < 1000; ++i) {
    tr::Object* o = world.CreateObject("object");
    o->AddComponent<Spinner>();
    o->AddComponent<Counter>();
    o->AddComponent<Idle>();
  }
  world.EndBuild();
  engine.Frame(1.0 / 60);  // every Start runs
  int i = 0;
  for (tr::Object* o : world.Roots()) {
    tr::Tweens::Move(o, {1, 2, 3}, 1000.0f).SetLoopPingPong();
    o->GetComponent<Spinner>()->Invoke("Never", 10000.0f + static_cast<float>(i++));
  }
  for (int warm = 0; warm < 10; ++warm) engine.Frame(1.0 / 60);
}

void BM_SteadyFrame(benchmark::State& state) {
  tr::Engine engine;
  BuildWorld(engine);
  long before = bench::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    engine.Frame(1.0 / 60);
    ++frames;
  }
  long after = bench::AllocationCount();
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(after - before) / static_cast<double>(frames) : 0.0;
  state.counters["pending_calls"] = static_cast<double>(engine.scheduler().PendingInvokes());
  state.counters["tweens"] = static_cast<double>(engine.tweens().RunningCount());
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

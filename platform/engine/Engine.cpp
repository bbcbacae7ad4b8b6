/*
 * Publishes the parts an engine owns as the current ones and steps them once per frame. World
 * events are passed on to the scheduler and the tweens, so both hear when the objects they work on
 * go away. The same current-engine pointer lets Store find the configured key-value store, or fall
 * back to one in memory.
 */
#include "platform/engine/Engine.h"

#include "platform/core/Log.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

namespace {
Engine* currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

Engine::Engine() {
  currentEngine = this;
  SetCurrentWorld(&world_);
  Time::SetCurrent(&time_);
  Scheduler::SetCurrent(&scheduler_);
  TweenManager::SetCurrent(&tweens_);
  SceneManager::SetCurrent(&scenes_);
  Input::SetCurrent(&input_);
  // These hooks capture this, which stays valid because an engine cannot be copied.
  world_.onObjectDeactivated = [this](Object& o) { scheduler_.OnObjectDeactivated(o); };
  world_.onComponentDestroyed = [this](Component& c) { scheduler_.OnComponentDestroyed(c); };
  world_.onObjectDestroyed = [this](Object& o) { tweens_.OnObjectDestroyed(o); };
}

Engine::~Engine() {
  // The world is emptied first, while the hooks and read-outs still work, because destroying
  // objects can call into the scheduler and tweens. Left to member destruction, the world would go
  // last, after both of them.
  world_.DestroyEverything();
  scheduler_.Clear();
  tweens_.Clear();
  // If an engine built later has taken over the read-outs, this one must leave them alone.
  if (currentEngine == this) {
    currentEngine = nullptr;
    SetCurrentWorld(nullptr);
    Time::SetCurrent(nullptr);
    Scheduler::SetCurrent(nullptr);
    TweenManager::SetCurrent(nullptr);
    SceneManager::SetCurrent(nullptr);
    Input::SetCurrent(nullptr);
  }
}

void Engine::SetStore(KeyValueStore* store) { store_ = store; }

void Engine::SetServices(Services* services) { Services::SetCurrent(services); }

KeyValueStore& Store() {
  Engine* engine = Engine::Current();
  if (!engine || !engine->store()) {
    // Nothing may be lost: without a configured store, writes go to memory and say so once.
    static KeyValueStore memoryStore(":memory:");
    static bool warned = false;
    if (!warned) {
      Log::Warn("no persistent store configured; using an in-memory store");
      warned = true;
    }
    return memoryStore;
  }
  return *engine->store();
}

void Engine::RunFixedSteps() {
  int steps = time_.FixedStepsDue();
  for (int i = 0; i < steps; ++i) {
    time_.BeginFixedStep();
    world_.RunFixedUpdate();
    if (physics_) physics_->Step(static_cast<float>(Time::kFixedDeltaTime));
    time_.EndFixedStep();
  }
}

void Engine::Frame(double realDelta) {
  time_.BeginFrame(realDelta);
  if (beforeFrame) beforeFrame();
  input_.BeginFrame();
  if (DownloadService* downloads = Services::Current().downloads.get()) downloads->Poll();
  if (AdNetworks* ads = Services::Current().ads.get()) ads->Poll();
  RunFixedSteps();
  world_.RunUpdate();
  scheduler_.RunFrame();
  world_.RunLateUpdate();
  tweens_.Advance(time_.scaledDelta(), time_.realDelta());
  // Destroys are flushed before a pending load is applied, and both wait until this frame's update
  // loops are over.
  world_.FlushDestroyed();
  scenes_.ApplyPendingLoad();
}

}  // namespace tr

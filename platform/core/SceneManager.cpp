/*
 * Keeps an ordered list of named scene builders and replaces the world's current scene with
 * another. LoadScene only records an index in pending_, which ApplyPendingLoad consumes later,
 * while LoadSceneNow goes straight to Load; both paths end in the same sequence of unloading and
 * building. A newer request overwrites an older one, so at most one load is waiting.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace tr {

namespace {
SceneManager* currentManager = nullptr;
}

SceneManager* SceneManager::Current() { return currentManager; }
void SceneManager::SetCurrent(SceneManager* manager) { currentManager = manager; }

void SceneManager::AddScene(std::string name, SceneBuilder build) {
  scenes_.push_back({std::move(name), std::move(build)});
}

int SceneManager::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Error("scene \"" + std::string(name) + "\" is not in the build list");
    return false;
  }
  pending_ = index;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
    Log::Error("scene index " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  pending_ = buildIndex;
  return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    Log::Error("scene \"" + std::string(name) + "\" is not in the build list");
    return false;
  }
  // Drops a queued request, which would otherwise replace this scene at the next ApplyPendingLoad.
  pending_.reset();
  Load(index);
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (!pending_) return;
  int index = *pending_;
  // Cleared before loading, so a LoadScene made by a builder or callback during Load stays queued
  // for the next call.
  pending_.reset();
  Load(index);
}

void SceneManager::Load(int index) {
  if (beforeSceneChange && !active_.empty()) beforeSceneChange();
  world_.UnloadScene();
  active_ = scenes_[index].name;
  // Stamped before the build, so the time since level load already counts from this scene when its
  // builder runs.
  time_.OnSceneLoaded();
  world_.BeginBuild();
  scenes_[index].build(world_);
  if (onSceneLoaded) onSceneLoaded(active_);
  world_.EndBuild();
}

}  // namespace tr

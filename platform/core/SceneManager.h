#pragma once
// The build list of scenes and scene loading. A load requested during a
// frame takes effect at the end of that frame; objects marked to survive
// loads stay.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

class World;
class Time;

using SceneBuilder = std::function<void(World&)>;

struct SceneEntry {
  std::string name;
  SceneBuilder build;
};

class SceneManager {
 public:
  SceneManager(World& world, Time& time) : world_(world), time_(time) {}

  void AddScene(std::string name, SceneBuilder build);  // build index = order added
  const std::vector<SceneEntry>& BuildList() const { return scenes_; }
  int IndexOf(std::string_view name) const;  // -1 when not in the build list

  // Requests a load at the end of the frame; false (and a log line) for an unknown scene.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Loads at once: unload, build, then created and enabled hooks.
  bool LoadSceneNow(std::string_view name);
  // The frame loop's last step.
  void ApplyPendingLoad();
  bool HasPendingLoad() const { return pending_.has_value(); }

  const std::string& ActiveSceneName() const { return active_; }
  int ActiveSceneIndex() const { return IndexOf(active_); }
  std::function<void(const std::string&)> onSceneLoaded;
  // Runs as a load begins while the scene it replaces still stands (not for the first scene).
  std::function<void()> beforeSceneChange;

  static SceneManager* Current();
  static void SetCurrent(SceneManager* manager);

 private:
  void Load(int index);
  World& world_;
  Time& time_;
  std::vector<SceneEntry> scenes_;
  std::optional<int> pending_;
  std::string active_;
};

}  // namespace tr

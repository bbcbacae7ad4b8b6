#pragma once
// A small menu scene for the menu tests: the five pages with their
// controllers and labels, the sound player and the page handler, built the
// way the scene builder does it (pages inactive until the handler opens one),
// on a running engine with an in-memory store and a fresh trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

class LevelSelection;
class Menu;
class PageHandler;
class SettingsDravo;
class Store;
class ZorvaneXMLReader;
namespace tr {
class Image;
class InputField;
class Text;
}  // namespace tr

namespace menutest {

inline constexpr double kFrame = 1.0 / 60;

// Class-wide values back to what a fresh process holds.
void ResetRunState();

class MenuRig {
 public:
  MenuRig();
  ~MenuRig();
  MenuRig(const MenuRig&) = delete;
  MenuRig& operator=(const MenuRig&) = delete;

  // Builds the scene as a scene load does; the handler opens its first page.
  void BuildScene();
  // Unloads and builds again, as a return to the menu scene does.
  void Reload();
  // The loader's configuration reader, kept across scene loads as the loader keeps it.
  ZorvaneXMLReader* AddConfigReader();
  void Frames(int count);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  // Trace events of a kind since the last ClearTrace.
  std::vector<tr::TraceEvent> Events(const std::string& kind) const;
  void ClearTrace() { tr::Trace::Shared().Clear(); }
  // The name of the only page showing, "" when none or several are.
  std::string ShownPage() const;

  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;

  PageHandler* handler = nullptr;
  Menu* menu = nullptr;
  LevelSelection* levelSelection = nullptr;
  Store* storePage = nullptr;
  SettingsDravo* settings = nullptr;
  tr::Object* upgradePage = nullptr;
  tr::Object* environment = nullptr;
  tr::Text* menuCoins = nullptr;
  tr::Text* placeholder = nullptr;
  tr::InputField* nameField = nullptr;
  tr::Image* fader = nullptr;
  tr::Object* levelTypePage = nullptr;
  tr::Text* levelSelectionCoins = nullptr;
  tr::Text* storeCoins = nullptr;
  tr::Text* settingsCoins = nullptr;
  tr::Image* soundButton = nullptr;
  std::vector<tr::Image*> levelImages;
  tr::Object* strip = nullptr;
  tr::Object* loading = nullptr;
  tr::Object* promotion = nullptr;

 private:
  void BuildMenuPage(tr::Object& page);
  void BuildLevelSelectionPage(tr::Object& page);
  tr::Text* Label(tr::Object& parent, const std::string& name);
};

}  // namespace menutest

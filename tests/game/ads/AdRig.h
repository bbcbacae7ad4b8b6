#pragma once
// The ad director on a running engine with the session's device services
// (simulated networks, settable reachability, the session clock), a reader
// whose values the tests fill in by hand, and the director's popups as plain
// objects. Everything class-wide starts as a fresh process has it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/core/Trace.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdNetworks.h"
#include "platform/store/KeyValueStore.h"

class AdScript;
class ZorvaneXMLReader;

namespace adtest {

void ResetRunState();

class AdRig {
 public:
  AdRig();
  ~AdRig();
  AdRig(const AdRig&) = delete;
  AdRig& operator=(const AdRig&) = delete;

  void Frames(int count);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // Reports the menu page (the networks' rewarded side starts there) and lets the start-up events arrive.
  void ShowMenuPage();

  // "network placement step" of every ad event since the last ClearTrace.
  std::vector<std::string> AdEvents() const;
  bool Saw(const std::string& adEvent) const;
  std::vector<std::string> Texts(const std::string& kind) const;  // first argument of each event
  void ClearTrace() { tr::Trace::Shared().Clear(); }

  tr::SimulatedAdNetworks& Networks();
  void SetNetwork(bool reachable);
  // An AdMob interstitial requested and loaded; an ironSource one loaded.
  void LoadAdmob();
  void LoadIronSource();

  tr::TempDataFolder folder;
  tr::KeyValueStore store{":memory:"};
  tr::Services services;
  tr::Engine engine;
  tr::Object* loader = nullptr;
  AdScript* director = nullptr;
  ZorvaneXMLReader* config = nullptr;
};

}  // namespace adtest

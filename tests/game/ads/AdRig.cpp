/*
 * Builds a running engine with an ad director on it and turns what the director does into text
 * that tests can compare. The constructor resets the class-wide state, attaches store and
 * services, puts reader and director on a loader object that survives scene loads, and runs one
 * frame. Tests then change the reader's values, call the director and advance time in frames of a
 * sixtieth of a second. Results are read back from the shared trace, which the constructor and
 * destructor both clear so that one test's events do not reach the next.
 */
#include "AdRig.h"

#include "game/ads/AdScript.h"
#include "game/ads/InternalAdHandler.h"
#include "game/ads/RewardedVideoHandler.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/DeviceServices.h"

namespace adtest {

// These values are static and outlive a rig, so without the reset a test would depend on those run
// before it. The fixed seed makes the random draws repeat from run to run.
void ResetRunState() {
  GameEnumsData::ResetCounters();
  AdScript::shownIronSourceAlterToVideoNet = false;
  AdScript::isIronSourceAdLoaded = false;
  AdScript::isAdmobInterstitialAdLoaded = false;
  InternalAdHandler::internalAdIndex = 0;
  UIInputHandler::isDoubleCoins = false;
  tr::Random::Shared().Seed(1);
  tr::Trace::Shared().Clear();
}

namespace {

tr::Services MakeServices(const std::string& folder) {
  tr::DeviceServiceParts parts;
  parts.dataFolder = folder;
  parts.session = true;
  // The clock follows the engine's time, so delays in the services pass with the frames a test
  // runs and not with real time. It reads 0 while no engine time is current.
  parts.sessionClock = [] {
    tr::Time* time = tr::Time::Current();
    return time ? time->realTime() : 0.0;
  };
  return tr::MakeDeviceServices(std::move(parts));
}

// A popup starts hidden, so a test that finds it active knows something opened it.
tr::Object* Popup(tr::World& world, const char* name) {
  tr::Object* popup = world.CreateObject(name);
  popup->SetActive(false);
  return popup;
}

}  // namespace

// The folder is declared before the services in the class, so its path already exists when they
// are made. Store and services are attached before the components are added, and the popups are
// set before the first frame, so start-up code finds them all.
AdRig::AdRig() : services(MakeServices(folder.Path().string())) {
  ResetRunState();
  engine.SetStore(&store);
  engine.SetServices(&services);
  tr::World& world = engine.world();
  loader = world.CreateObject("Loader");
  world.MarkSurvivesLoad(loader);
  config = loader->AddComponent<ZorvaneXMLReader>();
  director = loader->AddComponent<AdScript>();
  loader->AddComponent<RewardedVideoHandler>();
  director->loadingPage = Popup(world, "LoadingPage");
  director->internalAdPopup = Popup(world, "InternalAdPopup");
  director->ratePopup = Popup(world, "RatePopup");
  director->sharePopup = Popup(world, "SharePopup");
  director->moreGamesPopup = Popup(world, "MoreGamesPopup");
  director->exitPopUp = Popup(world, "ExitPopUp");
  Frames(1);
}

// Detaches the services first, so the engine does not hold them during its own destruction, which
// comes next because it is declared after them.
AdRig::~AdRig() {
  engine.SetServices(nullptr);
  tr::Trace::Shared().Clear();
}

void AdRig::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
}

void AdRig::ShowMenuPage() {
  director->RunActions(myPage::menu, 1);
  Frames(1);
}

// Joins the first three arguments of an ad event, giving for example "admob interstitial show".
// Arguments 0 to 2 are read unchecked, so every ad event must carry three strings.
std::vector<std::string> AdRig::AdEvents() const {
  std::vector<std::string> out;
  for (const tr::TraceEvent& event : tr::Trace::Shared().Events()) {
    if (event.kind != "ad") continue;
    out.push_back(event.args[0].As<std::string>() + " " + event.args[1].As<std::string>() + " " +
                  event.args[2].As<std::string>());
  }
  return out;
}

// Compares the whole text, so a caller must give network, placement and step exactly.
bool AdRig::Saw(const std::string& adEvent) const {
  for (const std::string& e : AdEvents()) {
    if (e == adEvent) return true;
  }
  return false;
}

// Joins all string arguments of an event with spaces, so "Start" and "My_Menu7" become "Start
// My_Menu7". Other arguments are skipped. An event whose arguments hold no string still adds an
// empty entry, while one without arguments adds none.
std::vector<std::string> AdRig::Texts(const std::string& kind) const {
  std::vector<std::string> out;
  for (const tr::TraceEvent& event : tr::Trace::Shared().Events()) {
    if (event.kind != kind || event.args.empty()) continue;
    std::string text;
    for (std::size_t i = 0; i < event.args.size(); ++i) {
      if (!event.args[i].Is<std::string>()) continue;
      if (!text.empty()) text += " ";
      text += event.args[i].As<std::string>();
    }
    out.push_back(text);
  }
  return out;
}

// The cast is unchecked and relies on MakeServices asking for session services, which come with
// the simulated networks.
tr::SimulatedAdNetworks& AdRig::Networks() { return *static_cast<tr::SimulatedAdNetworks*>(services.ads.get()); }

void AdRig::SetNetwork(bool reachable) { services.reachability->SetReachable(reachable); }

// The load finishes in a later frame than the request, so one frame is run before returning.
// Whether an advert is then ready depends on the readiness set for the network.
void AdRig::LoadAdmob() {
  director->RequestInterstitialAds();
  Frames(1);
}

void AdRig::LoadIronSource() {
  director->LoadIronSourceAd();
  Frames(1);
}

}  // namespace adtest

/*
 * Sets up an engine whose requests to the device end in one shared Asked record instead of on a
 * device. Six small services hold a reference to that record: calls from the game add to it, and
 * its shareWorks and online flags decide what the game is told. The rig hands the store and
 * services to the engine before it creates objects, lets the content builder add the popups, and
 * runs one frame. From there a test moves time with Play and reads the record.
 */
#include "EngagementRig.h"

#include "content/engagement/EngagementPages.h"
#include "game/ads/AdScript.h"
#include "game/engagement/GiftHandler.h"
#include "game/engagement/RatePopUp.h"
#include "game/engagement/ShareApp.h"
#include "game/engagement/SharePopUp.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace engagementtest {

namespace {

class Links : public tr::LinkOpener {
 public:
  explicit Links(Asked& asked) : asked_(asked) {}
  bool OpenUrl(const std::string& address) override {
    asked_.links.push_back(address);
    return true;
  }
  Asked& asked_;
};

class Share : public tr::ShareService {
 public:
  explicit Share(Asked& asked) : asked_(asked) {}
  bool ShareText(const std::string& subject, const std::string& text) override {
    // A failed share is not recorded, so the list holds successful ones only.
    if (!asked_.shareWorks) return false;
    asked_.shares.emplace_back(subject, text);
    return true;
  }
  Asked& asked_;
};

class Analytics : public tr::AnalyticsService {
 public:
  explicit Analytics(Asked& asked) : asked_(asked) {}
  void Progression(const std::string& status, const std::vector<std::string>& strings) override {
    std::string line = status;
    // Status "Start" with the strings "PrivacyPolicy" and "Closed" becomes
    // "Start|PrivacyPolicy|Closed".
    for (const std::string& s : strings) line += "|" + s;
    asked_.analytics.push_back(line);
  }
  Asked& asked_;
};

class Toasts : public tr::ToastService {
 public:
  explicit Toasts(Asked& asked) : asked_(asked) {}
  void ShowToast(const std::string& text) override { asked_.toasts.push_back(text); }
  Asked& asked_;
};

class Reach : public tr::ReachabilityService {
 public:
  explicit Reach(Asked& asked) : asked_(asked) {}
  tr::Reachability Current() const override {
    // The flag is read on each call, so a test can go offline after the rig is built.
    return asked_.online ? tr::Reachability::ViaLocalArea : tr::Reachability::NotReachable;
  }
  Asked& asked_;
};

class App : public tr::AppService {
 public:
  explicit App(Asked& asked) : asked_(asked) {}
  void Quit() override {
    // Anything sent after quitting would never leave the device.
    asked_.quit = true;
    // The count is frozen here; later events lengthen the list but not this number.
    asked_.analyticsAtQuit = asked_.analytics.size();
  }
  bool QuitRequested() const override { return asked_.quit; }
  Asked& asked_;
};

}  // namespace

// Services not replaced below stay as the stock recording set made them. The record must outlive
// the result, which keeps references to it.
tr::Services RecordingDevice(Asked& asked) {
  tr::Services services = tr::MakeRecordingServices();
  services.links = std::make_unique<Links>(asked);
  services.share = std::make_unique<Share>(asked);
  services.analytics = std::make_unique<Analytics>(asked);
  services.toast = std::make_unique<Toasts>(asked);
  services.app = std::make_unique<App>(asked);
  services.reachability = std::make_unique<Reach>(asked);
  return services;
}

// Members are initialised in the order they are declared, so `asked` exists before the services
// take a reference to it.
EngagementRig::EngagementRig(const std::string& storePath) : store(storePath), services(RecordingDevice(asked)) {
  engine = std::make_unique<tr::Engine>();
  engine->SetStore(&store);
  engine->SetServices(&services);
  tr::World& world = engine->world();
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  tr::Object* loader = world.CreateObject("Loader");
  director = loader->AddComponent<AdScript>();
  loader->AddComponent<ShareApp>();
  tr::Object* canvas = world.CreateObject("AdCanvas");
  canvas->AddComponent<tr::Canvas>();
  content::engagement::AddEngagementPopups(world, *canvas, *director);
  // The popup fields of the director are read only after the builder has run on it.
  rate = director->ratePopup->GetComponent<RatePopUp>();
  share = director->sharePopup->GetComponent<SharePopUp>();
  gifts = director->freeGiftPopUp->GetComponent<GiftHandler>();
  director->gameLink = "https://play.google.com/store/apps/details?id=com.tetherrush.game";
  director->gameName = "Tether Rush";
  Play(1.0 / 60);
}

EngagementRig::~EngagementRig() {
  // The engine goes while the store and services it was given still exist. The current services
  // are then cleared, as the member they point to is about to be destroyed.
  engine.reset();
  tr::Services::SetCurrent(nullptr);
}

void EngagementRig::Play(double seconds) {
  // Rounds to the nearest frame and runs at least one: 0.15 seconds gives 9 frames, and 0 still
  // gives 1.
  int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
  for (int i = 0; i < frames; ++i) engine->Frame(1.0 / 60);
}

}  // namespace engagementtest

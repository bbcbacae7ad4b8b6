#pragma once
// A world with the ad director, the share component and the engagement
// popups built by the game's own content builders, on services that record
// what the game asked of the device (and whose share can be made to fail).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

class AdScript;
class GiftHandler;
class RatePopUp;
class SharePopUp;

namespace engagementtest {

struct Asked {
  std::vector<std::string> links;
  std::vector<std::pair<std::string, std::string>> shares;  // subject, text
  std::vector<std::string> analytics;                       // status, then the strings, joined by "|"
  std::vector<std::string> toasts;
  bool shareWorks = true;
  bool online = true;
  bool quit = false;
  size_t analyticsAtQuit = 0;  // how many events had gone out when the app quit
};

// The device as the tests see it.
tr::Services RecordingDevice(Asked& asked);

class EngagementRig {
 public:
  // `storePath` empty: a store in memory.
  explicit EngagementRig(const std::string& storePath = ":memory:");
  ~EngagementRig();

  // Frames of 1/60 s; `seconds` of them.
  void Play(double seconds);

  Asked asked;
  tr::KeyValueStore store;
  tr::Services services;
  std::unique_ptr<tr::Engine> engine;
  AdScript* director = nullptr;
  RatePopUp* rate = nullptr;
  SharePopUp* share = nullptr;
  GiftHandler* gifts = nullptr;
};

}  // namespace engagementtest

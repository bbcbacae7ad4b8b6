/*
 * Picks a picture and caption each time the popup is enabled, animates it in and handles its tap
 * and close buttons. OnEnable asks the configuration reader which picker to run: one avoids the
 * pictures recorded in showIndexList, the other follows internalAdsOrderData at a position kept in
 * GameEnumsData. Both end in Present. AdClick repeats the mode test to find the index that was
 * shown, so the two tests must stay in step. The static internalAdIndex serves both pickers and
 * outlives any single popup.
 */
#include "game/ads/InternalAdHandler.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

InternalAdHandler* InternalAdHandler::instance = nullptr;
int InternalAdHandler::internalAdIndex = 0;

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kCloseDelay = 2;
constexpr float kFadeSeconds = 1;

bool Contains(const std::vector<int>& list, int value) {
  for (int v : list) {
    if (v == value) return true;
  }
  return false;
}

}  // namespace

// Built on the first call and then reused. AdClick uses one index for picture and link, so the
// order of the names here must match the order of internalAdSprites.
const std::vector<std::string>& InternalAdHandler::StoreLinks() {
  static const std::vector<std::string> links = [] {
    std::vector<std::string> table;
    const char* const games[] = {"skyhaul",    "dunebreaker", "harbourline", "frostpeak", "canyonrun", "railyard",
                                 "tidewater",  "ironbridge",  "harbourline", "quarry",    "stormcoast", "highpass",
                                 "mudslide",   "nightfreight", "cliffroad", "bayou"};
    for (const char* game : games) table.push_back(std::string("market://details?id=com.tetherrush.") + game);
    return table;
  }();
  return links;
}

void InternalAdHandler::Awake() { instance = this; }

// The IsDestroyed test catches a pointer left over from a popup that no longer exists. The search
// result is cached, and null is returned when the world holds no such component.
InternalAdHandler* InternalAdHandler::Instance() {
  if (instance && !instance->IsDestroyed()) return instance;
  std::vector<tr::Component*> all;
  tr::CurrentWorld().ComponentsOfClass(StaticClass(), all, true);
  instance = all.empty() ? nullptr : static_cast<InternalAdHandler*>(all.front());
  return instance;
}

// A missing reader counts as a switch of 0 and selects the random mode.
void InternalAdHandler::OnEnable() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (config && config->InternalAdsShowFromXML != 0) ShowInternalAdFromXml();
  else ShowInternalAd();
  Animate();
}

void InternalAdHandler::Animate() {
  tr::Object& popup = gameObject();
  if (bg) {
    // An earlier showing leaves the backdrop opaque, so it is reset before each fade.
    if (auto* image = bg->GetComponent<tr::Image>()) image->SetOpacity(0);
    tr::Tweens::Alpha(bg, 1, kFadeSeconds).SetIgnoreTimeScale();
  }
  tr::Tweens::ScaleFrom(&popup, {0, 0, 0}, kGrowSeconds).SetEase(tr::Ease::OutBack);
  if (closeBtn) {
    // The button waits 2 seconds and then grows for 0.5, reaching full size about 2.5 seconds
    // after the popup opens.
    tr::Tweens::ScaleFrom(closeBtn, {0, 0, 0}, kGrowSeconds).SetDelay(kCloseDelay).SetEase(tr::Ease::OutBack);
  }
}

// Zero pictures show nothing; a missing caption is empty.
void InternalAdHandler::Present(int index) {
  if (index < 0 || index >= PictureCount()) return;
  if (internalAd) internalAd->sprite = internalAdSprites[static_cast<std::size_t>(index)];
  if (motivationalText) {
    bool hasCaption = static_cast<std::size_t>(index) < motivationsTextStr.size();
    motivationalText->text = hasCaption ? motivationsTextStr[static_cast<std::size_t>(index)] : std::string();
  }
}

void InternalAdHandler::ShowInternalAd() {
  int count = PictureCount();
  if (count == 0) return;
  // The loop below ends only if some index is still free, so a full list has to be emptied first.
  // With 5 pictures, five recorded showings fill it and the sixth clears it.
  if (static_cast<int>(showIndexList.size()) >= count) showIndexList.clear();
  while (Contains(showIndexList, internalAdIndex)) internalAdIndex = tr::Random::Shared().Range(0, count);
  if (internalAdIndex == currentGameIndex) internalAdIndex += 1;
  // Stepping past this game's own picture at the end of the list wraps to the first.
  if (internalAdIndex >= count) internalAdIndex = 0;
  Present(internalAdIndex);
  showIndexList.push_back(internalAdIndex);
}

void InternalAdHandler::ShowInternalAdFromXml() {
  int count = PictureCount();
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  const std::vector<int>* order = config ? &config->internalAdsOrderData : nullptr;
  int position = GameEnumsData::internalAdsOrder;
  bool listed = order && position >= 0 && static_cast<std::size_t>(position) < order->size();
  currentXmlIndex = listed ? (*order)[static_cast<std::size_t>(position)] : -1;
  // An entry of the order counts only if it has both a picture and a caption. With 5 of each and
  // the order {3, 9}, position 0 shows picture 3, while position 1 names 9 and falls back to the
  // running index.
  bool named = currentXmlIndex >= 0 && currentXmlIndex < count &&
               static_cast<std::size_t>(currentXmlIndex) < motivationsTextStr.size();
  if (!named && count > 0) {
    if (internalAdIndex >= count || internalAdIndex < 0) internalAdIndex = 0;  // an index past the end wraps
    currentXmlIndex = internalAdIndex;
    // The running index already points at the next picture here, which is why AdClick reads
    // currentXmlIndex in this mode.
    internalAdIndex += 1;
    if (internalAdIndex >= count) internalAdIndex = 0;
  }
  // With no pictures the index may still be -1 or too large; the range test in Present then leaves
  // the popup as it was.
  Present(currentXmlIndex);
  GameEnumsData::internalAdsOrder += 1;
  if (GameEnumsData::internalAdsOrder > count) GameEnumsData::internalAdsOrder = 0;
}

void InternalAdHandler::AdClick() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  int index = config && config->InternalAdsShowFromXML != 0 ? currentXmlIndex : internalAdIndex;
  tr::Services& services = tr::Services::Current();
  if (services.analytics) services.analytics->Progression("Complete", {"My_InternalAdClicked" + std::to_string(index)});
  const std::vector<std::string>& links = StoreLinks();
  // The link table has its own length of 16, independent of the number of pictures, so the index
  // is tested against it. The analytics event has gone out by then, even if no page opens.
  if (index >= 0 && static_cast<std::size_t>(index) < links.size() && services.links) {
    services.links->OpenUrl(links[static_cast<std::size_t>(index)]);
  }
}

// Deactivating keeps the object, so activating it again runs OnEnable and makes a new pick.
void InternalAdHandler::CloseAd() { gameObject().SetActive(false); }

TR_REGISTER(InternalAdHandler, tr::Component) {
  r.Instance(&InternalAdHandler::instance);
  r.StaticField("internalAdIndex", &InternalAdHandler::internalAdIndex);
  r.Field("currentGameIndex", &InternalAdHandler::currentGameIndex);
  r.Field("internalAd", &InternalAdHandler::internalAd);
  r.Field("motivationalText", &InternalAdHandler::motivationalText);
  r.Field("motivationsTextStr", &InternalAdHandler::motivationsTextStr);
  r.Field("closeBtn", &InternalAdHandler::closeBtn);
  r.Field("bg", &InternalAdHandler::bg);
  r.Field("showIndexList", &InternalAdHandler::showIndexList);
  r.Field("currentXmlIndex", &InternalAdHandler::currentXmlIndex);
  r.Op("AdClick", &InternalAdHandler::AdClick);
  r.Op("CloseAd", &InternalAdHandler::CloseAd);
}

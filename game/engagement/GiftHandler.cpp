/*
 * Runs the gift panel: Gifts receives a button's name and picks the action. The offers that pay
 * coins go through Take, which marks the offer's key in the store and adds the coins only if the
 * mark was not there. RefreshButtons reads the same keys, in Start and after each attempt, to lock
 * the offers already taken.
 */
#include "game/engagement/GiftHandler.h"

#include <array>

#include "game/ads/AdScript.h"
#include "game/menus/Store.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Easing.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

GiftHandler* GiftHandler::_instance = nullptr;

namespace {

// Only the exact kTaken value counts; a key holding anything else is still open.
bool IsTaken(const std::string& key) { return tr::Store().GetString(key) == GiftHandler::kTaken; }

void OpenLink(const std::string& link) {
  // Without a link service nothing opens, and the caller still goes on to Take.
  if (tr::LinkOpener* links = tr::Services::Current().links.get()) links->OpenUrl(link);
}

void SetCaption(tr::Text* label, const char* verb, int coins) {
  // The verb "Like" with 500 coins reads "Like and Earn 500 Coins."
  if (label) label->text = std::string(verb) + " and Earn " + std::to_string(coins) + " Coins.";
}

}  // namespace

void GiftHandler::Awake() { _instance = this; }

void GiftHandler::Start() {
  RefreshButtons();
  SetCaptions();
}

void GiftHandler::SetCaptions() {
  SetCaption(likeText, "Like", fbLikeCoins);
  SetCaption(shareText, "Share", fbShareCoins);
  SetCaption(subscribeText, "Subscribe", subscribeCoins);
  // The director's figure, which is not what a video pays; without a director the label keeps its text.
  if (AdScript::_instance) SetCaption(videoText, "Watch", AdScript::_instance->videoRewardCoins);
}

void GiftHandler::RefreshButtons() {
  // Each button is paired with the key its branch in Gifts pays under; a new paid offer needs an
  // entry here as well as a branch there.
  const std::array<std::pair<tr::Button*, const std::string*>, 3> offers{
      {{fbLike, &GameEnumsData::isFbLike}, {share, &GameEnumsData::isShare}, {Subscribe, &GameEnumsData::isSubscribe}}};
  for (const auto& [button, key] : offers) {
    // This only ever locks: an open offer is skipped, not made interactable again.
    if (!button || !IsTaken(*key)) continue;
    button->interactable = false;
    // The taken marker is found by position, so it must stay the button's first child.
    if (tr::Object* marker = button->gameObject().Child(0)) marker->SetActive(true);
  }
}

// From wherever the panel was left: closing never slides it back.
void GiftHandler::SlideIn() {
  if (!popup) return;
  tr::Vec3 home = popup->transform.localPosition();
  // Only the height changes: a popup at {40, -900, 0} slides to {40, 0, 0}.
  home.y = 0;
  tr::Tweens::MoveLocal(popup, home, kSlideSeconds).SetEase(tr::Ease::Linear);
}

// A repeated tap (or a call that skips the disabled button) pays nothing more.
void GiftHandler::Take(const std::string& key, int coins) {
  if (IsTaken(key)) {
    tr::Log::Info("gift " + key + " was taken before; no coins this time");
    return;
  }
  // The mark is written before the coins are added, so a further call for this key finds it taken.
  tr::Store().SetString(key, kTaken);
  Store::AddCoins(coins);
}

void GiftHandler::Gifts(std::string name) {
  // Names are matched exactly, including case, and an unknown name does nothing.
  if (name == "FreeGiftBtn") {
    SlideIn();
  } else if (name == "CloseBtn") {
    gameObject().SetActive(false);
  } else if (name == "Like") {
    OpenLink(socialPageLink);
    Take(GameEnumsData::isFbLike, fbLikeCoins);
    RefreshButtons();
  } else if (name == "Share") {
    Take(GameEnumsData::isShare, fbShareCoins);
    RefreshButtons();
  } else if (name == "Subscribe") {
    OpenLink(videoChannelLink);
    Take(GameEnumsData::isSubscribe, subscribeCoins);
    RefreshButtons();
  } else if (name == "ShareMenu") {
    if (AdScript::_instance) AdScript::_instance->Share();
  } else if (name == "WatchVideo") {
    // No key is marked here, so the button stays usable for another video.
    if (AdScript::_instance) AdScript::_instance->ShowVideoNetRewardedAd();
  }
}

TR_REGISTER(GiftHandler, tr::Component) {
  r.Instance(&GiftHandler::_instance);
  r.Field("popup", &GiftHandler::popup);
  r.Field("fbLike", &GiftHandler::fbLike);
  r.Field("share", &GiftHandler::share);
  r.Field("Subscribe", &GiftHandler::Subscribe);
  r.Field("fbLikeCoins", &GiftHandler::fbLikeCoins);
  r.Field("fbShareCoins", &GiftHandler::fbShareCoins);
  r.Field("subscribeCoins", &GiftHandler::subscribeCoins);
  r.Field("likeText", &GiftHandler::likeText);
  r.Field("shareText", &GiftHandler::shareText);
  r.Field("subscribeText", &GiftHandler::subscribeText);
  r.Field("videoText", &GiftHandler::videoText);
  r.Field("socialPageLink", &GiftHandler::socialPageLink);
  r.Field("videoChannelLink", &GiftHandler::videoChannelLink);
  r.Op("Gifts", &GiftHandler::Gifts);
}

/*
 * Runs the main menu from each showing to the handover to the garage. OnEnable refreshes the
 * coins, starts the screen fade, counts the showing and fills in a name proposal. PlayClick,
 * tapped or scheduled by CountShowing, opens the level type page and stores the player name.
 * LevelTypeSelected then records the mode in a static flag that other pages read, and OpenGarage
 * passes control to PageHandler. Delayed steps are scheduled by string and must keep their
 * registered names.
 */
#include "game/menus/Menu.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/level/GameManager.h"
#include "game/menus/MenuSteps.h"
#include "game/menus/PageHandler.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

Menu* Menu::_instance = nullptr;
bool Menu::playWithoutChain = false;

namespace {
const char* const kNameKey = "myNameStr";
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeOutAfter = 1.0f;
constexpr float kAutoPlayAfter = 5.0f;
constexpr float kLevelTypePopSeconds = 0.5f;
constexpr float kLevelTypeSettleAfter = 2.0f;
constexpr float kGarageAfter = 0.2f;
}  // namespace

std::string Menu::myNameStr() { return tr::Store().GetString(kNameKey); }
void Menu::SetMyNameStr(std::string name) { tr::Store().SetString(kNameKey, name); }

void Menu::Awake() { _instance = this; }

void Menu::Start() { GameManager::cameFromMenu = true; }

void Menu::OnEnable() {
  PageHandler::Record(PageHandler::pageTypeEnum::menu);
  UpdateCoinText();
  FadeScreenIn();
  CountShowing();
  // The type page may still be open from the last choice when the player returns to the menu.
  MenuSteps::SetShown(levelTypePage, false);
  ProposeName();
  MenuSteps::AnnouncePage(MenuSteps::kAdPageMenu);
}

void Menu::UpdateCoinText() { MenuSteps::ShowStoredCoins(totalCoinsText); }

void Menu::FadeScreenIn() {
  if (!screenFader) return;
  // The fader reaches full alpha after 0.5 s, holds until the fade out starts at 1.0 s, and is
  // clear at about 1.5 s. The object has to be active before the fade can show.
  screenFader->gameObject().SetActive(true);
  screenFader->CrossFadeAlpha(1, kFadeSeconds, true);
  Invoke("FadeScreenOut", kFadeOutAfter);
}

void Menu::FadeScreenOut() {
  if (screenFader) screenFader->CrossFadeAlpha(0, kFadeSeconds, true);
}

// The menu advert's automatic play comes once, at exactly the fifth showing
// while the configuration asks for it; otherwise the count runs on past it.
void Menu::CountShowing() {
  int showings = GameEnum::redirectDirectToUpgradePage() + 1;
  // Written before the checks below, so a showing counts even when no configuration is loaded. A
  // stored 4 becomes 5, the one value that can pass.
  GameEnum::SetRedirectDirectToUpgradePage(showings);
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (showings != kAutoPlayShowing || !config || config->MenuAdActive != 1) return;
  Invoke("PlayClick", kAutoPlayAfter);
  GameEnum::SetRedirectDirectToUpgradePage(0);
}

void Menu::ProposeName() {
  if (!placeHolder) return;
  std::string stored = myNameStr();
  if (!stored.empty()) {
    placeHolder->text = stored;
    return;
  }
  // Gives 7095 to 90098. Until a name is stored, each showing draws a new number, and PlayClick
  // reads the proposal back from this label.
  int number = tr::Random::Shared().Range(kFirstProposedNumber, kProposedNumberEnd);
  placeHolder->text = "Player " + std::to_string(number);
}

void Menu::PlayClick() {
  MenuSteps::PlaySound(MenuSteps::kSoundClick);
  if (levelTypePage) {
    levelTypePage->SetActive(true);
    tr::Tweens::ScaleFrom(levelTypePage, tr::Vec3::Zero(), kLevelTypePopSeconds).SetEase(tr::Ease::OutBack);
    // The pop ends after 0.5 s, so by 2 s nothing else is scaling the page and it can be set to
    // exactly one, whatever scale the pop ended on.
    Invoke("SettleLevelTypeScale", kLevelTypeSettleAfter);
  }
  std::string name = NameToStore();
  if (name.empty()) {
    tr::Log::Warn("no player name typed or proposed; the stored name stays as it was");
    return;
  }
  SetMyNameStr(name);
}

// A typed name wins; without one the proposal (or the stored name it shows)
// is kept, so the stored name is never wiped by an untouched field.
std::string Menu::NameToStore() const {
  if (inputFieldObj && !inputFieldObj->text().empty()) return inputFieldObj->text();
  return placeHolder ? placeHolder->text : std::string();
}

void Menu::SettleLevelTypeScale() {
  if (levelTypePage) levelTypePage->transform.SetLocalScale(tr::Vec3::One());
}

void Menu::LevelTypeSelected(int type) {
  // The mode is set before the delayed garage opening, because pages such as the mode label read
  // it at the moment they show.
  if (type == 1) playWithoutChain = true;
  else if (type == 2) playWithoutChain = false;
  Invoke("OpenGarage", kGarageAfter);
  MenuSteps::PlaySound(MenuSteps::kSoundClick);
}

void Menu::OpenGarage() {
  if (PageHandler::_instance) PageHandler::_instance->Open_Upgrade();
}

TR_REGISTER(Menu, tr::Component) {
  r.Instance(&Menu::_instance);
  r.StaticField("playWithoutChain", &Menu::playWithoutChain);
  r.StaticProperty("myNameStr", &Menu::myNameStr, &Menu::SetMyNameStr);
  r.Field("totalCoinsText", &Menu::totalCoinsText);
  r.Field("screenFader", &Menu::screenFader);
  r.Field("placeHolder", &Menu::placeHolder);
  r.Field("inputFieldObj", &Menu::inputFieldObj);
  r.Field("levelTypePage", &Menu::levelTypePage);
  r.Field("playButton", &Menu::playButton);
  r.Op("UpdateCoinText", &Menu::UpdateCoinText);
  r.Op("PlayClick", &Menu::PlayClick);
  r.Op("LevelTypeSelected", &Menu::LevelTypeSelected);
  r.Op("FadeScreenIn", &Menu::FadeScreenIn);
  r.Op("FadeScreenOut", &Menu::FadeScreenOut);
  r.Op("OpenGarage", &Menu::OpenGarage);
  r.Op("SettleLevelTypeScale", &Menu::SettleLevelTypeScale);
}

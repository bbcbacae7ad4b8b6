#pragma once
// The main menu: the coin balance, a proposed player name, the screen fade,
// and the choice between the two level types before the garage opens.
// `playWithoutChain` is the mode chosen there, kept for the whole run.
#include <string>

#include "platform/core/Component.h"

namespace tr {
class Button;
class Image;
class InputField;
class Text;
}  // namespace tr

class Menu : public tr::Component {
  TR_COMPONENT(Menu)

 public:
  static Menu* _instance;
  static bool playWithoutChain;

  // Names proposed to a player without a stored name: "Player " and a number in this range.
  static constexpr int kFirstProposedNumber = 7095;
  static constexpr int kProposedNumberEnd = 90099;  // excluded
  // Showings of the main menu after which the configured menu advert plays by itself.
  static constexpr int kAutoPlayShowing = 5;

  tr::Text* totalCoinsText = nullptr;
  tr::Image* screenFader = nullptr;
  tr::Text* placeHolder = nullptr;
  tr::InputField* inputFieldObj = nullptr;
  tr::Object* levelTypePage = nullptr;
  tr::Button* playButton = nullptr;  // bound to PlayClick; named so scripted sessions can tap it

  // The stored player name ("myNameStr"); the level scene shows it over the player's vehicle.
  static std::string myNameStr();
  static void SetMyNameStr(std::string name);

  void UpdateCoinText();
  void PlayClick();
  // 1: without chain, 2: with chain; any other type keeps the mode.
  void LevelTypeSelected(int type);
  void FadeScreenIn();
  void FadeScreenOut();

  // Delayed steps, called by name.
  void OpenGarage();
  void SettleLevelTypeScale();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void CountShowing();
  void ProposeName();
  std::string NameToStore() const;
};

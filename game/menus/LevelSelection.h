#pragma once
// The level selection page: the 35 levels of the chosen level type as a strip
// of images, locked past that type's unlock counter, paged through one image
// at a time with a fill animation. `levelNumber` is the 1-based level to
// play, kept for the whole run.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

class LevelSelection : public tr::Component {
  TR_COMPONENT(LevelSelection)

 public:
  static LevelSelection* _instance;
  static int levelNumber;

  // The chain counter at which the promotion shows in chain mode (the
  // without-chain one shows at the last level).
  static constexpr int kChainPromotionCounter = 10;

  std::vector<tr::Image*> levels;  // image i is level i + 1; its second child is the lock marker
  tr::Text* totalCoinText = nullptr;
  tr::Object* newGamePromotion = nullptr;
  tr::Object* levelsContent = nullptr;  // the strip, moved along its local x
  tr::Object* loading = nullptr;
  tr::Object* nextBtn = nullptr;
  tr::Object* previousBtn = nullptr;
  tr::Object* outoflevelstext = nullptr;
  tr::Object* levelNumberText = nullptr;
  tr::Object* levelnametxt = nullptr;
  tr::Object* star = nullptr;
  int clickCount = 0;            // the image a page turn treats as current, 0-based
  float contentMoveBy = -450;    // strip offset per level
  int x = 0;                     // the strip's scroll index, 0-based
  std::string newGameLink = "https://play.google.com/store/apps/developer?id=Tether+Rush+Games";

  // The unlock counter of the level type chosen on the main menu.
  static int ChosenCounter();

  void SelectLevel(int currentLevel);
  void NextClick();
  void PreviousClick();
  void NewGameLink();
  void UpdateCoinText();
  void CheckLevelImages();
  void LoadInGame();

  // Fill steps of a page turn: the fill amount of the image before, at and after `clickCount`.
  void ChangeValue(float fill);
  void ChangeValue2(float fill);
  void ChangeValue3(float fill);
  // Delayed steps of a page turn, called by name.
  void ShowTurnObjects();
  void SwapToNextImage();
  void SwapToPreviousImage();

  void Awake() override;
  void OnEnable() override;

 private:
  using FillStep = void (LevelSelection::*)(float);
  void Turn(int step, FillStep first, FillStep second, const char* swap);
  void AnimateFill(FillStep step);
  void SetTurnObjectsShown(bool shown);
  tr::Image* ImageAt(int index) const;
  void SetImageShown(int index, bool shown);
  void SetFill(int index, float fill);
  void ShowPromotion();
  int LastImage() const;
  void RestoreImages();
  void CentreStrip(float seconds);
};

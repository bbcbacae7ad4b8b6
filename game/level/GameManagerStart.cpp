// The instruction panel, the first-run help, the 3-2-1 start and the small
// effects of the level controller.
#include <string>

#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/SceneActions.h"
#include "game/state/GameEnum.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kHelpKey = "HELP";
constexpr float kStepFade = 0.9f;     // each number shrinks and fades over this long
constexpr float kSnapBackDelay = 0.8f;  // then snaps back to triple size
constexpr float kFlash = 0.2f;        // one lightning flash or dark gap
constexpr float kBetweenStorms = 15;

bool HelpShown() { return tr::Store().GetString(kHelpKey) == "true"; }

}  // namespace

void GameManager::ShowInstruction_1() {
  SceneActions::SetShown(instruction_1, true);
  if (playWithChainDes) {
    playWithChainDes->text = playWithoutChain ? "Be the first to win the race. Lets go you can do it!!!"
                                              : "Dont brake the chain until finish.";
  }
}

void GameManager::HideInstruction_1() {
  if (HelpShown()) {
    SceneActions::SetShown(countDownTxt, true);
    StartCoroutine(CountDown(0));
    SceneActions::SetShown(controls, false);
  }
  SceneActions::PlaySound(SceneActions::kSoundClick);
  SceneActions::SetShown(instruction_1, false);
  if (++clickIndex == 1 && LevelData::_instance) LevelData::_instance->StartTimer();
  if (DravoCameraView::_instance) DravoCameraView::_instance->DefaultCamera();
  ShowFirstHelp();
}

// The tips take the mission panel's place while they show, and give it back: never one over the other.
void GameManager::ShowInstruction_2() {
  missionUnderTips = Showing(instruction_1);
  SceneActions::SetShown(instruction_1, false);
  SceneActions::SetShown(instruction_2, true);
}

void GameManager::HideInstruction_2() {
  SceneActions::SetShown(instruction_2, false);
  if (missionUnderTips) SceneActions::SetShown(instruction_1, true);
  missionUnderTips = false;
}

void GameManager::ShowFirstHelp() {
  if (tr::Store().GetString(kHelpKey) != "false") return;
  SceneActions::SetShown(help, true);
  Invoke("ShowHandHelp", 1);
  Invoke("DisableAllStartHelp", 1);
}

void GameManager::ShowHandHelp() {}

void GameManager::DisableAllStartHelp() {
  tr::Store().SetString(kHelpKey, "true");
  SceneActions::SetShown(help, false);
  SceneActions::SetShown(handHelp, false);
  SceneActions::SetShown(countDownTxt, true);
  StartCoroutine(CountDown(0.2f));
}

tr::Routine GameManager::CountDown(float waitTime) {
  co_await tr::WaitForSeconds{waitTime};
  --count;
  if (countDownTxt) {
    countDownTxt->text = std::to_string(count);
    tr::Object* label = &countDownTxt->gameObject();
    tr::TweenRef shrink = tr::Tweens::Scale(label, {0, 0, 1}, kStepFade).SetEase(tr::Ease::OutQuad);
    countDownTxt->CrossFadeAlpha(0, kStepFade, true);
    // The snap-back takes over from the shrink, which would otherwise finish at
    // nothing after it and leave the next number too small to see.
    tr::Tweens::Scale(label, {3, 3, 1}, 0)
        .SetDelay(kSnapBackDelay)
        .SetEase(tr::Ease::OutQuad)
        .SetOnComplete([shrink]() mutable { shrink.Cancel(); });
  }
  Invoke("TextAlphaOne", 1);
  if (count <= 0) {
    if (countDownTxt) countDownTxt->text = "GO.!";
    SceneActions::SetShown(controls, true);
    Invoke("OffCountDownText", 1);
  } else {
    StartCoroutine(CountDown(1));
  }
}

void GameManager::TextAlphaOne() {
  if (countDownTxt) countDownTxt->CrossFadeAlpha(1, 0, true);
}

void GameManager::OffCountDownText() {
  SceneActions::SetShown(countDownTxt, false);
  SceneActions::SetShown(controls, true);
}

// The first drive also takes the first-run controls hint away: it has been understood.
void GameManager::EnableAiControlls() {
  startAiController = true;
  SceneActions::SetShown(controlsHelp, false);
}

void GameManager::UpdateCoinText() {
  if (totalCoins) totalCoins->text = std::to_string(tr::Store().GetInt(GameEnum::totalCoins));
}

void GameManager::ThunderLightning() {
  tr::RenderSettings::ambientLight = tr::Color::White();
  Invoke("ResetLight", kFlash);
}

void GameManager::ResetLight() {
  tr::RenderSettings::ambientLight = tr::Color::Black();
  Invoke("ThunderLightning1", kFlash);
}

void GameManager::ThunderLightning1() {
  tr::RenderSettings::ambientLight = tr::Color::White();
  Invoke("ResetLightFinal", kFlash);
}

void GameManager::ResetLightFinal() {
  tr::RenderSettings::ambientLight = tr::Color::Black();
  Invoke("ThunderLightning", kBetweenStorms);
}

void GameManager::FadeScreenIn() {
  if (!screenFader) return;
  screenFader->gameObject().SetActive(true);
  screenFader->CrossFadeAlpha(1, 0.5f, true);
  Invoke("FadeScreenOut", 1);
}

void GameManager::FadeScreenOut() {
  if (screenFader) screenFader->CrossFadeAlpha(0, 0.5f, true);
}

// The start of a level: the mission panel, the tips panel, the first-run
// help and the 3-2-1 countdown.
#include "content/WidgetKit.h"
#include "content/WidgetMotion.h"
#include "content/level/LevelUiParts.h"
#include "game/level/GameManager.h"
#include "game/menus/CrossFade.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::levelui {

namespace {

constexpr tr::Vec2 kCentre{0.5f, 0.5f};

// A dimmed screen with a card in the middle; returns the card.
tr::Object* Card(tr::World& world, tr::Object& canvas, const std::string& name, tr::Object*& screen, tr::Vec2 size) {
  tr::Image* backdrop = Panel(world, canvas, name, Fill(), kBackdrop);
  // Written straight into the caller's level field, so the level holds the whole dimmed screen
  // while the builder goes on with the returned card.
  screen = &backdrop->gameObject();
  screen->SetActive(false);
  return &Panel(world, *screen, "Card", At(kCentre, {0, 0}, size), kCard)->gameObject();
}

void BuildMissionPanel(tr::World& world, tr::Object& canvas, GameManager& level) {
  tr::Object* card = Card(world, canvas, "Instruction_1", level.instruction_1, {760, 440});
  Label(world, *card, "Title", "MISSION", At({0.5f, 1}, {0, -50}, {600, 60}), 44, kAccent);
  // This line and the next are created empty and stored in level, so their wording is not decided
  // here.
  level.playWithChainDes = Label(world, *card, "ModeText", "", At(kCentre, {0, 60}, {680, 70}), 30);
  level.aiSpeedTxtDescription = Label(world, *card, "AiSpeedText", "", At(kCentre, {0, -20}, {680, 60}), 26);
  MakeButton(world, *card, "HowToPlayButton", "HOW TO PLAY", At({0.5f, 0}, {-150, 70}, {240, 70}),
             {{&level, "ShowInstruction_2"}});
  MakeButton(world, *card, "OkButton", "OK", At({0.5f, 0}, {150, 70}, {240, 70}), {{&level, "HideInstruction_1"}});
}

// The tips are fixed text, so unlike the mission panel nothing but the screen itself is stored in
// level.
void BuildTipsPanel(tr::World& world, tr::Object& canvas, GameManager& level) {
  tr::Object* card = Card(world, canvas, "Instruction_2", level.instruction_2, {820, 480});
  Label(world, *card, "Title", "HOW TO PLAY", At({0.5f, 1}, {0, -50}, {600, 60}), 40, kAccent);
  Label(world, *card, "Tips",
        "On the chain, keep your speed close to the other car's.\n"
        "Racing, reach the finish before it does.\n"
        "A save point lets you continue from it after a crash.\n"
        "Stay on the road: touching the ground beside it is a crash.",
        At(kCentre, {0, 20}, {740, 220}), 26);
  MakeButton(world, *card, "CloseButton", "CLOSE", At({0.5f, 0}, {0, 70}, {240, 70}),
             {{&level, "HideInstruction_2"}});
}

// Shown once, on the first level ever played.
void BuildFirstRunHelp(tr::World& world, tr::Object& canvas, GameManager& level) {
  tr::Image* overlay = Panel(world, canvas, "Help", Fill(), kBackdrop);
  // Stored before the children are added, because they are parented through level.help.
  level.help = &overlay->gameObject();
  Label(world, *level.help, "HelpText", "Hold the pedal to drive and steer with the arrows.",
        At(kCentre, {0, 140}, {900, 60}), 32);
  // Anchored to the bottom right corner, like the controls hint, so it keeps its distance from
  // that corner when the screen's shape changes.
  level.handHelp = &Panel(world, *level.help, "HandHelp", At({1, 0}, {-180, 90}, {70, 70}), kAccent)->gameObject();
  level.help->SetActive(false);
}

// The first-run hint over the pedals: on the play screen itself, from the level's
// start until the player first drives, blinking so it is seen.
void BuildControlsHint(tr::World& world, tr::Object& canvas, GameManager& level) {
  tr::Image* hint = Panel(world, canvas, "ControlsHelp", At({1, 0}, {-220, 230}, {340, 80}), kCard);
  // Lets taps through to the pedals it lies over.
  hint->raycastTarget = false;
  tr::Text* text = Label(world, hint->gameObject(), "HintText", "Pedals: drive and brake", Fill(), 26, kAccent);
  // The fade is on the text alone, so the card behind it stays steady.
  text->gameObject().AddComponent<CrossFade>()->loop = true;
  level.controlsHelp = &hint->gameObject();
  level.controlsHelp->SetActive(false);
}

}  // namespace

// Creation order sets what covers what: the countdown is lowest, then the controls hint, the
// first-run help, the mission panel and the tips panel, so tips opened from the mission panel
// appear above it. The pop-up motion is added last, once both instruction screens are stored in
// level.
void BuildStartScreens(tr::World& world, tr::Object& canvas, GameManager& level) {
  level.countDownTxt = Label(world, canvas, "CountDownTxt", "", At(kCentre, {0, 60}, {200, 120}), 48, kAccent);
  // Enlarges the label three times: text of size 48 shows at about 144, and the 200 by 120 box
  // covers 600 by 360.
  level.countDownTxt->gameObject().transform.SetLocalScale({3, 3, 1});
  level.countDownTxt->gameObject().SetActive(false);
  BuildControlsHint(world, canvas, level);
  BuildFirstRunHelp(world, canvas, level);
  BuildMissionPanel(world, canvas, level);
  BuildTipsPanel(world, canvas, level);
  PopUpCard(*level.instruction_1);
  PopUpCard(*level.instruction_2);
}

}  // namespace content::levelui

// What covers everything else: the finish celebration, the loading overlay
// and the screen fader.
#include "content/WidgetKit.h"
#include "content/WidgetMotion.h"
#include "content/look/UiPictures.h"
#include "content/level/LevelUiParts.h"
#include "game/level/CheckpointBanner.h"
#include "game/level/GameManager.h"
#include "game/level/LCEffect.h"
#include "game/menus/CrossFade.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::levelui {

namespace {

struct Burst {
  const char* name;
  tr::Vec2 anchor;
  float size;
};

// Sparkles either side of the result card, clear of its title and buttons;
// they never take a tap.
constexpr Burst kBursts[] = {
    {"BurstLeftHigh", {0.09f, 0.74f}, 90}, {"BurstLeftLow", {0.12f, 0.32f}, 64},
    {"BurstRightHigh", {0.91f, 0.74f}, 90}, {"BurstRightLow", {0.88f, 0.32f}, 64},
};

void BuildCelebration(tr::World& world, tr::Object& canvas) {
  tr::Object* holder = Group(world, canvas, "LCEffect", Fill());
  auto* effect = holder->AddComponent<LCEffect>();
  float stagger = 0;
  for (const Burst& burst : kBursts) {
    tr::Image* star = Panel(world, *holder, burst.name, At(burst.anchor, {0, 0}, {burst.size, burst.size}), kAccent);
    star->sprite = PictureOf(UiPicture::Star);
    star->raycastTarget = false;
    auto* twinkle = star->gameObject().AddComponent<CrossFade>();
    twinkle->loop = true;
    twinkle->duration = 0.35f;
    twinkle->waitTime = 0.5f;
    twinkle->delayTime = stagger;
    stagger += 0.2f;
    star->gameObject().SetActive(false);
    effect->levelCompleteEffect.push_back(&star->gameObject());
  }
}

// Under the HUD's top row, clear of the car, and never in the way of a tap.
void BuildCheckpointBanner(tr::World& world, tr::Object& canvas) {
  tr::Object* holder = Group(world, canvas, "CheckpointBanner", Fill());
  tr::Image* card = Panel(world, *holder, "CheckpointCard", At({0.5f, 1}, {0, -170}, {420, 70}), {0, 0, 0, 0.55f});
  card->raycastTarget = false;
  Label(world, card->gameObject(), "CheckpointText", CheckpointBanner::kCaption, Fill(), 40, kAccent);
  holder->AddComponent<CheckpointBanner>()->banner = &card->gameObject();
  PopIn(card->gameObject(), {&card->gameObject()});
  card->gameObject().SetActive(false);
}

}  // namespace

void BuildOverlays(tr::World& world, tr::Object& canvas, GameManager& level) {
  BuildCelebration(world, canvas);
  BuildCheckpointBanner(world, canvas);
  tr::Image* loading = LoadingCover(world, canvas);
  level.loading = &loading->gameObject();  // hidden by the level controller when it is created
  level.screenFader = Panel(world, canvas, "ScreenFader", Fill(), tr::Color::Clear());
  level.screenFader->raycastTarget = false;
  level.screenFader->gameObject().SetActive(false);
}

}  // namespace content::levelui

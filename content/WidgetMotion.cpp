/*
 * Gives screens their entrances by adding motion components and filling in their fields; the
 * components then do the moving. A popup's entrance combines a dim on the screen with a single
 * queue of pops, made of the card followed by the buttons found below it.
 */
#include "content/WidgetMotion.h"

#include "content/WidgetKit.h"
#include "game/menus/DimIn.h"
#include "game/menus/MoveUI.h"
#include "game/menus/ScaleUI.h"
#include "platform/core/Easing.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace content::levelui {

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kBetweenPops = 0.08f;

void CollectButtons(tr::Object& object, const tr::Object* skip, std::vector<tr::Object*>& out) {
  for (tr::Object* child : object.children()) {
    // Skipping the child here leaves out everything below it as well.
    if (child == skip) continue;
    // A button is taken whole: the search does not go on to buttons nested inside it.
    if (child->GetComponent<tr::Button>()) out.push_back(child);
    else CollectButtons(*child, skip, out);
  }
}
}  // namespace

void SlideInBanner(tr::Object& banner) {
  auto* move = banner.AddComponent<MoveUI>();
  move->top_UI.push_back(&banner);
  move->time = kSlideSeconds;
  move->delay = 0;
  move->easeEffect = tr::Ease::OutQuad;
}

void PopIn(tr::Object& holder, const std::vector<tr::Object*>& widgets, float startAfter) {
  if (widgets.empty()) return;
  auto* pop = holder.AddComponent<ScaleUI>();
  pop->buttons = widgets;
  pop->time = kPopSeconds;
  // For example, a start after 0.4 seconds at 0.08 per step gives a delay of 5.
  pop->delay = startAfter / kBetweenPops;  // counted in steps between two pops
  pop->buttonQueDelay = kBetweenPops;
}

void PopUpCard(tr::Object& screen, float startAfter, float dimSeconds) {
  screen.AddComponent<DimIn>()->time = dimSeconds;
  tr::Object* card = screen.Find("Card");
  // A screen without a card keeps its dim and gets no pops.
  if (!card) return;
  std::vector<tr::Object*> pops{card};
  for (tr::Object* button : ButtonsBelow(*card)) pops.push_back(button);
  PopIn(screen, pops, startAfter);
}

std::vector<tr::Object*> ButtonsBelow(tr::Object& root, const tr::Object* skip) {
  std::vector<tr::Object*> buttons;
  CollectButtons(root, skip, buttons);
  return buttons;
}

}  // namespace content::levelui

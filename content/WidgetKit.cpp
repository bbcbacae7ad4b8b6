/*
 * Builds widgets in layers, with each maker starting from a simpler one: a panel is a group with
 * an image, and a button is a panel with a button component and a caption. A widget therefore
 * begins as a child object whose rectangle is set from its Place before any graphic is added. The
 * makers return a pointer, so the caller can go on adjusting what was made.
 */
#include "content/WidgetKit.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::levelui {

namespace {

constexpr int kCaptionSize = 26;

void Arrange(tr::Object& widget, const Place& place) {
  auto* rect = widget.AddComponent<tr::RectTransform>();
  rect->SetAnchors(place.anchorMin, place.anchorMax);
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
}

}  // namespace

// Both anchors fall on one point, so `size` is the whole size: on a 1280x720 parent, anchor 0.5,
// 0.5 with size 520x130 spans 380 to 900 across and 295 to 425 in height.
Place At(tr::Vec2 anchor, tr::Vec2 offset, tr::Vec2 size) { return Place(anchor, anchor, offset, size); }

// The anchors span the parent and the extra size is zero, so the widget takes exactly the parent's
// size.
Place Fill() { return Place({0, 0}, {1, 1}, {0, 0}, {0, 0}); }

tr::Object* Group(tr::World& world, tr::Object& parent, const std::string& name, const Place& place) {
  tr::Object* widget = world.CreateObject(name, &parent);
  Arrange(*widget, place);
  return widget;
}

tr::Image* Panel(tr::World& world, tr::Object& parent, const std::string& name, const Place& place, tr::Color color) {
  auto* image = Group(world, parent, name, place)->AddComponent<tr::Image>();
  image->SetColor(color);
  return image;
}

tr::Text* Label(tr::World& world, tr::Object& parent, const std::string& name, const std::string& text,
                const Place& place, int fontSize, tr::Color color) {
  auto* label = Group(world, parent, name, place)->AddComponent<tr::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = tr::TextAnchor::MiddleCenter;
  label->bestFit = true;
  label->raycastTarget = false;  // taps go to the button or panel beneath
  label->SetColor(color);
  return label;
}

tr::Button* MakeButton(tr::World& world, tr::Object& parent, const std::string& name, const std::string& caption,
                       const Place& place, std::initializer_list<Wiring> onClick) {
  tr::Image* face = Panel(world, parent, name, place, kButton);
  auto* button = face->gameObject().AddComponent<tr::Button>();
  button->targetGraphic = face;
  // Bindings keep the order of the list; an empty list leaves the button for the caller to bind
  // afterwards.
  for (const Wiring& wiring : onClick) button->onClick.bindings.emplace_back(wiring.target, wiring.operation);
  Label(world, face->gameObject(), "Caption", caption, Fill(), kCaptionSize);
  return button;
}

tr::Image* LoadingCover(tr::World& world, tr::Object& parent) {
  tr::Image* cover = Panel(world, parent, "Loading", Fill(), {0.02f, 0.03f, 0.06f, 0.55f});
  tr::Image* card = Panel(world, cover->gameObject(), "Card", At({0.5f, 0.5f}, {0, 0}, {520, 130}), kCard);
  Label(world, card->gameObject(), "LoadingText", "LOADING...", Fill(), 48, kAccent);
  return cover;
}

}  // namespace content::levelui

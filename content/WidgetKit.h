#pragma once
// Widget makers for the screens of every scene, the level's and the menus':
// panels, labels, pictures and buttons placed on the 1280x720 reference
// canvas, and buttons wired by name to the operations they run.
#include <initializer_list>
#include <string>

#include "platform/core/Math.h"

namespace tr {
class Button;
class Component;
class Image;
class Object;
class Text;
class World;
}  // namespace tr

namespace content::levelui {

// Where a widget sits in its parent: anchors (fractions of the parent), the
// offset of its centre from the anchors' point, and its size beyond them.
struct Place {
  Place() = default;
  Place(tr::Vec2 min, tr::Vec2 max, tr::Vec2 offset, tr::Vec2 extra)
      : anchorMin(min), anchorMax(max), position(offset), size(extra) {}
  tr::Vec2 anchorMin{0.5f, 0.5f};
  tr::Vec2 anchorMax{0.5f, 0.5f};
  tr::Vec2 position;
  tr::Vec2 size{100, 100};
};

// A fixed-size widget around a point of the parent (0..1 per axis), offset in canvas units.
Place At(tr::Vec2 anchor, tr::Vec2 offset, tr::Vec2 size);
// The whole of the parent.
Place Fill();

struct Wiring {
  tr::Component* target;
  const char* operation;
};

// A widget with no graphic: a grouping object with a rectangle.
tr::Object* Group(tr::World& world, tr::Object& parent, const std::string& name, const Place& place);
// A tinted rectangle that catches pointers (popup backdrops stop taps reaching the screen below).
tr::Image* Panel(tr::World& world, tr::Object& parent, const std::string& name, const Place& place, tr::Color color);
tr::Text* Label(tr::World& world, tr::Object& parent, const std::string& name, const std::string& text,
                const Place& place, int fontSize, tr::Color color = tr::Color::White());
// A button with its caption; a click runs each wiring in order.
tr::Button* MakeButton(tr::World& world, tr::Object& parent, const std::string& name, const std::string& caption,
                       const Place& place, std::initializer_list<Wiring> onClick);
// What a scene shows while the next one loads: the screen dimmed under a card
// saying so. The screen stays in sight under it, so a change of scene never
// passes through black. Active as made.
tr::Image* LoadingCover(tr::World& world, tr::Object& parent);

// Colours of the level screens.
inline constexpr tr::Color kBackdrop{0, 0, 0, 0.6f};
inline constexpr tr::Color kCard{0.10f, 0.13f, 0.20f, 1};  // opaque: nothing shows through a popup
inline constexpr tr::Color kButton{0.95f, 0.62f, 0.12f, 1};
inline constexpr tr::Color kAccent{1, 0.84f, 0.25f, 1};

}  // namespace content::levelui

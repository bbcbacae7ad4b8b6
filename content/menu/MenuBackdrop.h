#pragma once
// The drive behind the main menu: the selected vehicle, driven by the AI
// vehicle controller along an endless straight, through two backdrop
// sections that leapfrog ahead of it, seen by the menu's own camera.
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content::menu {

// The section length in metres: each spawn trigger sits halfway along its section.
inline constexpr float kSectionLength = 240;

void BuildMenuBackdrop(tr::World& world);

}  // namespace content::menu

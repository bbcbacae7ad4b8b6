#pragma once
// The motion the screens are given when they show: a page's banner slides in
// from above while the page fades in, its buttons pop in one after another,
// a popup's dim grows in while its card pops and then its buttons.
#include <vector>

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content::levelui {

// The banner drops in from above and fades in; the page under it stays opaque.
void SlideInBanner(tr::Object& banner);
// Each listed widget grows from nothing, in order, on real time (so also on a
// paused screen), the first `startAfter` seconds after the holder shows.
void PopIn(tr::Object& holder, const std::vector<tr::Object*>& widgets, float startAfter = 0);
// A popup's entrance each time it shows: its dim (the screen's own image)
// grows in over `dimSeconds` while its "Card" pops up, `startAfter` seconds
// in, then the card's buttons one after another. Real time throughout.
void PopUpCard(tr::Object& screen, float startAfter = 0, float dimSeconds = 0.3f);
// Every button below `root`, in scene order, leaving out what lies under `skip`.
std::vector<tr::Object*> ButtonsBelow(tr::Object& root, const tr::Object* skip = nullptr);

}  // namespace content::levelui

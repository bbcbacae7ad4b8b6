#pragma once
// How the rate and share popups come and go: each showing starts from a
// transparent background and a zero-sized panel, the panel grows back to its
// size with a slight overshoot while the background fades in; closing shrinks
// the panel and hides the popup a moment later.
namespace tr {
class Component;
class Image;
class Object;
}  // namespace tr

namespace PopupMotion {

inline constexpr float kGrowSeconds = 1;
inline constexpr float kFadeSeconds = 0.5f;
inline constexpr float kShrinkSeconds = 0.2f;
// Closing hides the popup this long after the shrink starts (a delayed call).
inline constexpr float kHideAfterSeconds = 0.3f;

void PlayIn(tr::Image* background, tr::Object* panel);
void Shrink(tr::Object* panel);
// Shrinks the panel and calls the popup's "HideSelf" by name once it is done.
void Close(tr::Component& popup, tr::Object* panel);
// Back to its own size, for the next showing.
void ResetScale(tr::Object* panel);

}  // namespace PopupMotion

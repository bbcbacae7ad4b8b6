#pragma once
// Pictures for the screens, painted in code: a ring for dials, a disc for
// coins and round badges, a padlock for locked levels, a five-pointed star
// for rewards and a vignette for screen fades. Each is white with its shape
// (soft-edged) in its alpha, so a widget's colour tints it. Painted only when
// something draws.
namespace tr {
class Sprite;
}

namespace content {

enum class UiPicture { Ring, Disc, Lock, Star, Vignette };

const tr::Sprite* PictureOf(UiPicture picture);

}  // namespace content

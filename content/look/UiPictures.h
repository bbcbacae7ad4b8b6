#pragma once
// Pictures for the screens, painted in code: a ring for dials, a disc for
// coins and round badges, and a padlock for locked levels. Each is white
// a five-pointed star for rewards, with soft edges in its alpha, so a widget's colour tints it. Painted only
// when something draws.
namespace tr {
class Sprite;
}

namespace content {

enum class UiPicture { Ring, Disc, Lock, Star };

const tr::Sprite* PictureOf(UiPicture picture);

}  // namespace content

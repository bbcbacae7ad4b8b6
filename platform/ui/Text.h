#pragma once
// A label: a string drawn in the widget's rectangle. With bestFit the renderer
// shrinks the font (down to minFontSize) until the text fits.
#include <string>

#include "platform/ui/Graphic.h"

namespace tr {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
  TR_COMPONENT(Text)

 public:
  std::string text;
  int fontSize = 14;  // canvas units; the renderer scales it with the canvas
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bestFit = false;
  int minFontSize = 10;
};

}  // namespace tr

TR_ENUM(tr::TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
        {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})

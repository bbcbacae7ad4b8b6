/*
 * Registers the label's string, font sizes, alignment and fitting switch as plain fields.
 */
#include "platform/ui/Text.h"

namespace tr {

TR_REGISTER(Text, Graphic) {
  r.Field("text", &Text::text);
  r.Field("fontSize", &Text::fontSize);
  r.Field("alignment", &Text::alignment);
  r.Field("bestFit", &Text::bestFit);
  r.Field("minFontSize", &Text::minFontSize);
}

}  // namespace tr

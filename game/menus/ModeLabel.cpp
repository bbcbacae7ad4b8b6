#include "game/menus/ModeLabel.h"

#include "game/menus/Menu.h"
#include "platform/ui/Text.h"

// Read on every showing: the mode can change on the main menu between visits.
void ModeLabel::OnEnable() {
  if (label) label->text = Menu::playWithoutChain ? kWithoutChain : kWithChain;
}

TR_REGISTER(ModeLabel, tr::Component) { r.Field("label", &ModeLabel::label); }

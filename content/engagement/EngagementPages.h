#pragma once
// Builders of the engagement prompts' widgets: the privacy-policy page of the
// menu scene, and the rate, share and free-gift popups that live on the
// advert layer's canvas for the whole run.
#include <string>

#include "platform/core/Math.h"

class AdScript;

namespace tr {
class Button;
class Image;
class Object;
class World;
}  // namespace tr

namespace content::engagement {

// Shown over everything until the player accepts once (it hides itself after that).
tr::Object* BuildPrivacyPage(tr::World& world, tr::Object& canvas);

// The popups, built on the canvas and handed to the director, which hides them as it starts.
tr::Object* BuildRatePopup(tr::World& world, tr::Object& canvas);
tr::Object* BuildSharePopup(tr::World& world, tr::Object& canvas);
tr::Object* BuildFreeGiftPopup(tr::World& world, tr::Object& canvas);
void AddEngagementPopups(tr::World& world, tr::Object& canvas, AdScript& director);

// A rate button hides itself once the player has rated the game.
void GuardRateButton(tr::Button& button);
// The main menu's free-gift button: it opens the director's free-gift popup
// (a menu opened without the loader has no director, and the button does nothing).
tr::Button* BuildFreeGiftButton(tr::World& world, tr::Object& page);

// What the rate and share popups are made of: a full-screen root, its
// backdrop, and the card in the middle with its title.
struct PopupFrame {
  tr::Object* root;
  tr::Image* backdrop;
  tr::Object* card;
};
PopupFrame BuildPopupFrame(tr::World& world, tr::Object& canvas, const std::string& name, const std::string& title,
                           tr::Vec2 cardSize);

// Behind a popup; the rate and share popups fade it in to full opacity.
inline constexpr tr::Color kPopupBackdrop{0.02f, 0.03f, 0.07f, 0.85f};

}  // namespace content::engagement

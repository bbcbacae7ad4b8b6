#pragma once
// Builders of the engagement prompts' widgets: the privacy-policy page of the
// menu scene, and the rate, share and free-gift popups that live on the
// advert layer's canvas for the whole run.
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content::engagement {

// Shown over everything until the player accepts once (it hides itself after that).
tr::Object* BuildPrivacyPage(tr::World& world, tr::Object& canvas);

}  // namespace content::engagement

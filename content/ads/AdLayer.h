#pragma once
// The advertising layer's scene content: the director, the configuration
// reader and the reward handler on the loader's surviving object, and the
// director's own canvas (loading page, menu advert, exit popup, engagement
// popups, more-games popup, house advert, diagnostics line), which also
// survives loads and draws above every scene's canvas.
namespace tr {
class Object;
class World;
}  // namespace tr

class AdScript;

namespace content::ads {

inline constexpr int kAdCanvasOrder = 100;

// Adds the components to `loader` and builds the canvas; both survive loads.
AdScript& BuildAdLayer(tr::World& world, tr::Object& loader);

// The popups of the engagement prompts (rate, share, free gift): panels the
// director shows and hides, for the prompt components to sit on.
void BuildEngagementPopups(tr::World& world, tr::Object& canvas, AdScript& director);
// The menu advert, the more-games popup and the house advert.
void BuildAdvertPopups(tr::World& world, tr::Object& canvas, AdScript& director);
// The two more-games icons of the main menu page.
void BuildMoreGamesIcons(tr::World& world, tr::Object& page);

}  // namespace content::ads

// The menu advert, the more-games popup and the house-advert popup.
#include <array>

#include "content/ads/AdLayer.h"
#include "content/WidgetKit.h"
#include "content/menu/MenuPages.h"
#include "game/ads/AdScript.h"
#include "game/ads/InternalAdHandler.h"
#include "game/ads/MenuAdHandler.h"
#include "game/ads/MoreGamesIcon.h"
#include "game/ads/MoreGamesPopUP.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::ads {

namespace {

using levelui::At;

// A picture frame still waiting for its picture.
constexpr tr::Color kEmptyFrame{0.22f, 0.27f, 0.36f, 1};

// One house advert: the library name of its picture, the line shown with it, and the tint used
// when that picture has no pixels.
struct HouseAdvert {
  const char* picture;
  const char* caption;
  tr::Color tint;
};

const std::array<HouseAdvert, 4> kHouseAdverts{{
    {"house_ad_skyhaul", "Fly cargo over the peaks!", {0.25f, 0.55f, 0.95f, 1}},
    {"house_ad_dunebreaker", "Race the dunes at sunset!", {0.95f, 0.70f, 0.25f, 1}},
    {"house_ad_harbourline", "Run the busiest harbour!", {0.20f, 0.75f, 0.55f, 1}},
    {"house_ad_frostpeak", "Conquer the frozen pass!", {0.80f, 0.90f, 1.00f, 1}},
}};

// Makes a popup's full-screen root already switched off, so nothing shows until the object is
// activated. The builders go on adding the handler, card and buttons to it while it is inactive.
tr::Image* Backdrop(tr::World& world, tr::Object& canvas, const char* name) {
  tr::Image* backdrop = levelui::Panel(world, canvas, name, levelui::Fill(), levelui::kBackdrop);
  backdrop->gameObject().SetActive(false);
  return backdrop;
}

tr::Object& Card(tr::World& world, tr::Object& parent, tr::Vec2 size) {
  return levelui::Panel(world, parent, "Card", At({0.5f, 0.5f}, {0, 0}, size), levelui::kCard)->gameObject();
}

// The handler sits on the popup's root and takes both clicks. The director is given the root and
// the picture's image, which has only the empty-frame colour at this point.
void BuildMenuAdvert(tr::World& world, tr::Object& canvas, AdScript& director) {
  tr::Image* popup = Backdrop(world, canvas, "MenuAd");
  auto* handler = popup->gameObject().AddComponent<MenuAdHandler>();
  tr::Object& card = Card(world, popup->gameObject(), {760, 520});
  tr::Button* picture = levelui::MakeButton(world, card, "MenuAdImage", "", At({0.5f, 0.5f}, {0, 20}, {700, 400}), {});
  menu::Bind(*picture, handler, "MenuAdImageClick");
  director.MenuAdImage = picture->gameObject().GetComponent<tr::Image>();
  director.MenuAdImage->SetColor(kEmptyFrame);
  // Made after the picture because the two overlap: the button covers 322 to 378 across and 202 to
  // 258 up from the card's centre, while the picture reaches 350 and 220. As the later sibling it
  // draws on top.
  tr::Button* close = levelui::MakeButton(world, card, "CloseMenuAd", "X", At({1, 1}, {-30, -30}, {56, 56}), {});
  menu::Bind(*close, handler, "CloseMenuAd");
  director.MenuAd = &popup->gameObject();
}

void BuildMoreGamesPopup(tr::World& world, tr::Object& canvas, AdScript& director) {
  tr::Image* popup = Backdrop(world, canvas, "MoreGamesPopup");
  auto* handler = popup->gameObject().AddComponent<MoreGamesPopUP>();
  tr::Object& card = Card(world, popup->gameObject(), {820, 460});
  levelui::Label(world, card, "Title", "MORE GAMES", At({0.5f, 1}, {0, -45}, {600, 60}), 36, levelui::kAccent);
  // Pointers to the director's fields let one loop fill both: pass 0 makes MoreGamesBtn1 at x -190
  // and stores its image in MoreGamesImg1, pass 1 makes MoreGamesBtn2 at x 190 for MoreGamesImg2.
  tr::Image** images[] = {&director.MoreGamesImg1, &director.MoreGamesImg2};
  for (int i = 0; i < 2; ++i) {
    std::string name = "MoreGamesBtn" + std::to_string(i + 1);
    // At 340 wide the entries cover -360 to -20 and 20 to 360, which leaves a gap of 40 and stays
    // inside the 820-wide card.
    tr::Button* entry = levelui::MakeButton(world, card, name, "", At({0.5f, 0.5f}, {i == 0 ? -190.0f : 190.0f, -20}, {340, 260}), {});
    // The entries and the close button call the same operation; the name passed with the click is
    // what tells them apart, so renaming a button here also changes what the handler receives.
    menu::Bind(*entry, handler, "OnButtonClick", tr::Value(name));
    *images[i] = entry->gameObject().GetComponent<tr::Image>();
    (*images[i])->SetColor(kEmptyFrame);
  }
  tr::Button* close = levelui::MakeButton(world, card, "CloseBtn", "X", At({1, 1}, {-30, -30}, {56, 56}), {});
  menu::Bind(*close, handler, "OnButtonClick", tr::Value(std::string("CloseBtn")));
  director.moreGamesPopup = &popup->gameObject();
}

void BuildHouseAdvert(tr::World& world, tr::Object& canvas, AdScript& director) {
  tr::Image* popup = Backdrop(world, canvas, "InternalAdPopup");
  auto* handler = popup->gameObject().AddComponent<InternalAdHandler>();
  handler->bg = &popup->gameObject();
  tr::Object& card = Card(world, popup->gameObject(), {820, 560});
  tr::Button* picture = levelui::MakeButton(world, card, "InternalAd", "", At({0.5f, 0.5f}, {0, 40}, {760, 380}), {});
  menu::Bind(*picture, handler, "AdClick");
  handler->internalAd = picture->gameObject().GetComponent<tr::Image>();
  // White rather than the empty-frame colour, since this popup's pictures are handed to the
  // handler right here.
  handler->internalAd->SetColor(tr::Color::White());
  handler->motivationalText = levelui::Label(world, card, "Caption", "", At({0.5f, 0}, {0, 60}, {760, 60}), 32, levelui::kAccent);
  // Picture and caption are pushed together, so the two lists stay equally long and one index
  // means the same advert in both.
  for (const HouseAdvert& advert : kHouseAdverts) {
    tr::Sprite* sprite = tr::AssetLibrary::Get().Picture(advert.picture);
    if (sprite->pixels.empty()) sprite->tint = advert.tint;
    handler->internalAdSprites.push_back(sprite);
    handler->motivationsTextStr.push_back(advert.caption);
  }
  tr::Button* close = levelui::MakeButton(world, card, "CloseBtn", "X", At({1, 1}, {-30, -30}, {56, 56}), {});
  menu::Bind(*close, handler, "CloseAd");
  handler->closeBtn = &close->gameObject();
  director.internalAdPopup = &popup->gameObject();
}

}  // namespace

// The order decides what covers what if several are open: the menu advert lies over the house
// advert, which lies over the more-games popup.
void BuildAdvertPopups(tr::World& world, tr::Object& canvas, AdScript& director) {
  BuildMoreGamesPopup(world, canvas, director);
  BuildHouseAdvert(world, canvas, director);
  BuildMenuAdvert(world, canvas, director);
}

// The group hangs from the middle of the page's right edge: 140 wide and centred 90 units in, it
// spans 20 to 160 units from that edge. Unlike the popups it is not switched off, and its own
// handler holds the images instead of the director.
void BuildMoreGamesIcons(tr::World& world, tr::Object& page) {
  tr::Object* icons = levelui::Group(world, page, "MoreGamesIcons", At({1, 0.5f}, {-90, 0}, {140, 300}));
  auto* handler = icons->AddComponent<MoreGamesIcon>();
  tr::Image** images[] = {&handler->mgIconImg_1, &handler->mgIconImg_2};
  for (int i = 0; i < 2; ++i) {
    std::string name = "MoreGamesIcon" + std::to_string(i + 1);
    tr::Button* icon = levelui::MakeButton(world, *icons, name, "", At({0.5f, 0.5f}, {0, i == 0 ? 70.0f : -70.0f}, {120, 120}), {});
    menu::Bind(*icon, handler, "OnButtonClick", tr::Value(name));
    *images[i] = icon->gameObject().GetComponent<tr::Image>();
    (*images[i])->SetColor(kEmptyFrame);
  }
}

}  // namespace content::ads

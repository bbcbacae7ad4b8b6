/*
 * Supplies the shared pieces of the menu's pages: a page root with its title banner, the coin and
 * mode badges, and the binding of buttons to operations. A page starts from `PageRoot` and places
 * the badges on the object it returns. The badges hand back their text, so that a page can keep
 * hold of it.
 */
#include "content/WidgetKit.h"
#include "content/look/UiPictures.h"
#include "content/menu/MenuPages.h"
#include "content/WidgetMotion.h"
#include "game/menus/ModeLabel.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::menu {

namespace {
constexpr int kTitleSize = 44;
constexpr int kCoinSize = 30;
constexpr tr::Color kPageBackdrop{0.07f, 0.09f, 0.14f, 1};
}  // namespace

tr::Object* PageRoot(tr::World& world, tr::Object& parent, const char* name, const char* title, bool backdrop) {
  tr::Object* page = levelui::Group(world, parent, name, levelui::Fill());
  if (backdrop) levelui::Panel(world, *page, "Backdrop", levelui::Fill(), kPageBackdrop);
  tr::Image* banner =
      levelui::Panel(world, *page, "TitleBanner", levelui::At({0.5f, 1}, {0, -55}, {620, 84}), levelui::kCard);
  banner->raycastTarget = false;
  levelui::Label(world, banner->gameObject(), "Title", title, levelui::Fill(), kTitleSize, levelui::kAccent);
  levelui::SlideInBanner(banner->gameObject());
  // Callers add their widgets to a page that is already inactive and stays so until it is opened.
  page->SetActive(false);
  return page;
}

tr::Text* CoinBadge(tr::World& world, tr::Object& page) {
  tr::Image* badge =
      levelui::Panel(world, page, "CoinBadge", levelui::At({1, 1}, {-150, -50}, {240, 64}), levelui::kCard);
  // The coin covers 14 to 58 from the badge's left edge and the number 64 to 224, so they do not
  // touch.
  tr::Image* coin = levelui::Panel(world, badge->gameObject(), "Coin", levelui::At({0, 0.5f}, {36, 0}, {44, 44}),
                                   levelui::kAccent);
  coin->sprite = PictureOf(UiPicture::Disc);
  coin->raycastTarget = false;
  return levelui::Label(world, badge->gameObject(), "Coins", "0", levelui::At({0.5f, 0.5f}, {24, 0}, {160, 56}),
                        kCoinSize);
}

tr::Text* ModeBadge(tr::World& world, tr::Object& page) {
  return ModeBadge(world, page, levelui::At({0, 1}, {150, -50}, {260, 56}));
}

tr::Text* ModeBadge(tr::World& world, tr::Object& page, const levelui::Place& place) {
  tr::Image* badge = levelui::Panel(world, page, "ModeBadge", place, levelui::kCard);
  badge->raycastTarget = false;
  tr::Text* label = levelui::Label(world, badge->gameObject(), "Mode", ModeLabel::kWithChain, levelui::Fill(), 26,
                                   levelui::kAccent);
  // The label's caption is a start value; the component gets the text so that it can replace it.
  badge->gameObject().AddComponent<ModeLabel>()->label = label;
  return label;
}

void Bind(tr::Button& button, tr::Component* target, const char* operation, tr::Value argument) {
  // Adds to the list, so binding a button again keeps its earlier operation. The operation is a
  // plain string, so a misspelt name still compiles.
  button.onClick.bindings.push_back(tr::ButtonBinding(target, operation, std::move(argument)));
}

}  // namespace content::menu

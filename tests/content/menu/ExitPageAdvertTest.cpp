// The exit page's advert slot: before a downloaded picture arrives it holds
// the stand-by picture with a caption, never a bare box; the caption goes
// once a real picture is in the slot, even while the page is up.
#include <gtest/gtest.h>

#include "content/menu/MenuPages.h"
#include "game/menus/ExitPage.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

TEST(ExitPageAdvertTest, TheSlotIsCaptionedUntilAPictureArrives) {
  tr::Engine engine;
  tr::World& world = engine.world();
  tr::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  tr::Object* page = content::menu::BuildExitPage(world, *canvas);
  ExitPage* exitPage = page->GetComponent<ExitPage>();
  ASSERT_NE(exitPage->advertImage, nullptr);
  ASSERT_NE(exitPage->standbyCaption, nullptr);
  tr::Sprite& picture = *tr::AssetLibrary::Get().Picture("exit_ad_slot_test");  // no pixels of its own yet
  exitPage->advertImage->sprite = &picture;
  page->SetActive(true);
  EXPECT_TRUE(exitPage->standbyCaption->activeInHierarchy());
  EXPECT_FALSE(exitPage->standbyCaption->GetComponent<tr::Text>()->text.empty());
  picture.width = 1;
  picture.height = 1;
  picture.pixels = {255, 0, 0, 255};  // the download lands while the page is up
  engine.Frame(1.0 / 60);
  EXPECT_FALSE(exitPage->standbyCaption->activeInHierarchy());
  page->SetActive(false);
  tr::Time::SetTimeScale(1);
}

}  // namespace

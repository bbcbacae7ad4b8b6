// The privacy page of the menu: accepting hides it for good; leaving sends
// its event, quits and stores nothing.
#include <gtest/gtest.h>

#include "EngagementRig.h"
#include "content/engagement/EngagementPages.h"
#include "game/engagement/PrivacyPolicy.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace engagementtest {
namespace {

// The page gets a canvas of its own, apart from the one the rig made for the popups.
tr::Object* BuildPage(EngagementRig& rig) {
  tr::Object* canvas = rig.engine->world().CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  return content::engagement::BuildPrivacyPage(rig.engine->world(), *canvas);
}

// Pressing the real button runs whatever the page builder wired to it, so the wiring is tested
// along with the handler.
void Tap(tr::Object* page, const char* button) {
  page->Find(std::string("Card/") + button)->GetComponent<tr::Button>()->Press();
}

TEST(PrivacyPageTest, LeavingSendsItsEventThenQuitsAndStoresNothing) {
  EngagementRig rig;
  tr::Object* page = BuildPage(rig);
  EXPECT_TRUE(page->activeInHierarchy());
  // Events sent while the rig and page were built are dropped, so the list compared below holds
  // just what leaving sends.
  rig.asked.analytics.clear();
  Tap(page, "Leave");
  EXPECT_EQ(rig.asked.analytics, std::vector<std::string>{"Start|PrivacyPolicy|Closed"});
  EXPECT_TRUE(rig.asked.quit);
  EXPECT_EQ(rig.asked.analyticsAtQuit, 1u);  // the event went out before the quit
  // Accepting stores 1 under this key; without it the page is not marked as accepted.
  EXPECT_FALSE(rig.store.HasKey("firstTime"));
}

TEST(PrivacyPageTest, AcceptingHidesItForGood) {
  tr::TempDataFolder folder;
  std::string storePath = (folder.Path() / "progress.sqlite").string();
  {
    // This rig is gone before the restarted one opens the same store file.
    EngagementRig rig(storePath);
    tr::Object* page = BuildPage(rig);
    Tap(page, "Accept");
    EXPECT_FALSE(page->activeInHierarchy());
    EXPECT_EQ(rig.store.GetInt("firstTime"), 1);
    EXPECT_FALSE(rig.asked.quit);
  }
  EngagementRig restarted(storePath);
  EXPECT_FALSE(BuildPage(restarted)->activeInHierarchy());
}

}  // namespace
}  // namespace engagementtest

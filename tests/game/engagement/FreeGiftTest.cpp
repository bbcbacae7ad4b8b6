// The free-gift popup: captions, each one-off gift paid once however often it
// is tapped and kept taken across restarts, the share offer against the
// share message, and the sliding panel.
#include <gtest/gtest.h>

#include "EngagementRig.h"
#include "game/ads/AdScript.h"
#include "game/engagement/GiftHandler.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace engagementtest {
namespace {

// Opening goes through the director, and the frame after it lets the popup update before a test
// looks at it.
void OpenGifts(EngagementRig& rig) {
  rig.director->ShowFreeGiftPopUp();
  rig.Play(1.0 / 60);
}

// Both signs are needed: the button is disabled and its first child is showing. An offer that is
// merely disabled does not count as taken.
bool Taken(tr::Button* offer) { return !offer->interactable && offer->gameObject().Child(0)->activeSelf(); }

TEST(FreeGiftTest, CaptionsShowTheDirectorsVideoFigure) {
  EngagementRig rig;
  // The two figures differ from each other and from the 1000 and 500 of the other captions, so a
  // caption reading the wrong field would fail.
  rig.gifts->fbLikeCoins = 250;
  rig.gifts->subscribeCoins = 40;
  OpenGifts(rig);
  EXPECT_EQ(rig.gifts->likeText->text, "Like and Earn 250 Coins.");
  EXPECT_EQ(rig.gifts->shareText->text, "Share and Earn 1000 Coins.");
  EXPECT_EQ(rig.gifts->subscribeText->text, "Subscribe and Earn 40 Coins.");
  EXPECT_EQ(rig.gifts->videoText->text, "Watch and Earn 500 Coins.");
}

TEST(FreeGiftTest, EachGiftPaysOnceHoweverOftenItIsTapped) {
  struct Case {
    const char* name;
    const std::string* key;
    // A pointer to a member lets the table name a button before any rig exists; it is applied to
    // each case's own handler later.
    tr::Button* GiftHandler::*button;
    bool opensLink;
  };
  const Case cases[] = {{"Like", &GameEnumsData::isFbLike, &GiftHandler::fbLike, true},
                        {"Share", &GameEnumsData::isShare, &GiftHandler::share, false},
                        {"Subscribe", &GameEnumsData::isSubscribe, &GiftHandler::Subscribe, true}};
  for (const Case& c : cases) {
    // A new rig with a store in memory puts the coins back to zero, so 1000 is the pay of this one
    // gift.
    EngagementRig rig;
    OpenGifts(rig);
    // The member access in c.button binds tighter than ->*, so no brackets are needed.
    tr::Button* offer = rig.gifts->*c.button;
    offer->Press();
    EXPECT_EQ(rig.store.GetInt("totalCoins"), 1000) << c.name;
    EXPECT_EQ(rig.store.GetString(*c.key), "true") << c.name;
    EXPECT_TRUE(Taken(offer)) << c.name;
    rig.gifts->Gifts(c.name);  // a second tap that gets past the disabled button
    rig.gifts->Gifts(c.name);
    EXPECT_EQ(rig.store.GetInt("totalCoins"), 1000) << c.name;
    EXPECT_EQ(rig.asked.links.empty(), !c.opensLink) << c.name;
    EXPECT_TRUE(rig.asked.shares.empty()) << c.name;  // the share offer sends no message
  }
}

TEST(FreeGiftTest, ATakenGiftStaysTakenAfterARestart) {
  tr::TempDataFolder folder;
  std::string storePath = (folder.Path() / "progress.sqlite").string();
  {
    // The inner block destroys the first rig before the second opens the same file, so the gift
    // can reach it only through the store.
    EngagementRig rig(storePath);
    OpenGifts(rig);
    rig.gifts->fbLike->Press();
  }
  EngagementRig restarted(storePath);
  OpenGifts(restarted);
  EXPECT_TRUE(Taken(restarted.gifts->fbLike));
  EXPECT_FALSE(Taken(restarted.gifts->share));
  // Checked separately because Taken is also false for a disabled button whose child is hidden.
  EXPECT_TRUE(restarted.gifts->share->interactable);
  EXPECT_EQ(restarted.store.GetInt("totalCoins"), 1000);
}

TEST(FreeGiftTest, ShareMenuSendsTheShareMessage) {
  EngagementRig rig;
  OpenGifts(rig);
  rig.gifts->Gifts("ShareMenu");
  EXPECT_EQ(rig.asked.shares.size(), 1u);
  EXPECT_EQ(GameEnumsData::isShareDone(), 1);
  // The menu entry sets the share-done flag but leaves the offer's own key and the coins alone, so
  // the offer can still be claimed.
  EXPECT_NE(rig.store.GetString(GameEnumsData::isShare), "true");  // not the share offer
  EXPECT_EQ(rig.store.GetInt("totalCoins"), 0);
}

TEST(FreeGiftTest, ThePanelSlidesInAndStaysWhereItWasLeft) {
  EngagementRig rig;
  OpenGifts(rig);
  float start = rig.gifts->popup->transform.localPosition().y;
  EXPECT_LT(start, -100);
  rig.gifts->Gifts("FreeGiftBtn");
  // Nine frames bring the panel to about half its starting offset, so the whole slide lasts about
  // 0.3 seconds. The margin of 20 allows for a frame more or less.
  rig.Play(0.15);
  float halfway = rig.gifts->popup->transform.localPosition().y;
  EXPECT_NEAR(halfway, start / 2, 20);  // linear
  // Closed in mid-slide on purpose, to see what the tween does while its popup is hidden.
  rig.gifts->Gifts("CloseBtn");
  EXPECT_FALSE(rig.gifts->gameObject().activeSelf());
  rig.Play(0.3);
  OpenGifts(rig);
  EXPECT_NEAR(rig.gifts->popup->transform.localPosition().y, 0, 1e-3);  // tweens run on while closed
  rig.gifts->Gifts("Nothing");                                          // unknown names do nothing
  // Names match by exact case, so this must not close the popup as "CloseBtn" does.
  rig.gifts->Gifts("closebtn");
  EXPECT_TRUE(rig.gifts->gameObject().activeSelf());
}

}  // namespace
}  // namespace engagementtest

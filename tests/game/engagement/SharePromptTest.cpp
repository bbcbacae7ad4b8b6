// The share prompt and the share message: sent once with its fixed text, and
// recorded only when it really went out.
#include <gtest/gtest.h>

#include "EngagementRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/engagement/SharePopUp.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace engagementtest {
namespace {

class SharePromptTest : public ::testing::Test {
 protected:
  // One 60 Hz frame is played after the request, so the checks see the popup as its first update
  // leaves it.
  void Open() {
    rig.director->ShowSharePopup();
    rig.Play(1.0 / 60);
  }
  EngagementRig rig;
};

TEST_F(SharePromptTest, SharingSendsTheMessageAndClosesAtOnce) {
  Open();
  ASSERT_TRUE(rig.share->gameObject().activeSelf());
  rig.share->ShareYes();
  // No frame has been played since the answer, so the popup has to close inside ShareYes itself,
  // unlike ShareClose, which needs frames to finish.
  EXPECT_FALSE(rig.share->gameObject().activeSelf());
  ASSERT_EQ(rig.asked.shares.size(), 1u);
  const std::string link = "https://play.google.com/store/apps/details?id=com.tetherrush.game";
  EXPECT_EQ(rig.asked.shares[0].first, link);
  EXPECT_EQ(rig.asked.shares[0].second,
            "Tether Rush  -PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK : " + link);
  EXPECT_EQ(GameEnumsData::isShareDone(), 1);
  Open();
  EXPECT_FALSE(rig.share->gameObject().activeSelf());  // shared once: not offered again
}

TEST_F(SharePromptTest, AShareThatCannotCopyRecordsNothing) {
  rig.asked.shareWorks = false;
  Open();
  rig.share->ShareYes();
  EXPECT_TRUE(rig.asked.shares.empty());
  EXPECT_FALSE(rig.store.HasKey("sharedone"));
  rig.asked.shareWorks = true;
  Open();
  EXPECT_TRUE(rig.share->gameObject().activeSelf());  // still offered
}

TEST_F(SharePromptTest, ClosingAnimatesOutAndRecordsNothing) {
  Open();
  rig.share->ShareClose();
  // The popup is still up after 0.25 s and gone after 0.25 + 0.1 = 0.35 s, so the closing
  // animation has to end between those two times.
  rig.Play(0.25);
  EXPECT_TRUE(rig.share->gameObject().activeSelf());
  rig.Play(0.1);
  EXPECT_FALSE(rig.share->gameObject().activeSelf());
  EXPECT_FALSE(rig.store.HasKey("sharedone"));
  EXPECT_EQ(rig.share->popup->transform.localScale(), tr::Vec3::One());
}

TEST_F(SharePromptTest, ReopenedWhileClosingItStaysOpenAndGrowsAgain) {
  Open();
  rig.share->ShareClose();
  rig.Play(0.1);
  rig.share->gameObject().SetActive(false);  // the player got past it another way
  Open();
  // 1.1 s outlasts the rest of the interrupted closing, so a closing still running would have
  // hidden the popup by now.
  rig.Play(1.1);
  EXPECT_TRUE(rig.share->gameObject().activeSelf());
  EXPECT_NEAR(rig.share->popup->transform.localScale().x, 1, 1e-5);
}

TEST_F(SharePromptTest, TheDescriptionEndsWithOneSpace) {
  // The configured text has no trailing space, so the one expected is added on its way to the
  // popup. The component is in place before Open shows it.
  auto* config = rig.director->gameObject().AddComponent<ZorvaneXMLReader>();
  config->ShareDescriptionText = "Race your friends";
  Open();
  EXPECT_EQ(rig.share->shareDescription->text, "Race your friends ");
}

}  // namespace
}  // namespace engagementtest

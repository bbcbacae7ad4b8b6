// The level selection: lock markers and strip position from the chosen
// type's counter, choosing levels, page turns and the promotion.
#include <gtest/gtest.h>

#include "tests/game/menus/MenuTestKit.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/PageHandler.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"

namespace menutest {
namespace {

class LevelSelectionTest : public ::testing::Test {
 protected:
  // The counters and the type are set before the page opens, because it places its lock markers
  // and strip from them when shown. Going by way of the garage leaves the selection first, so
  // repeated calls in one test show it afresh.
  void Open(bool withoutChain, int chainCounter, int withoutChainCounter) {
    rig.store.SetInt("levelUnlocked", chainCounter);
    rig.store.SetInt("levelUnlockedWithoutChain", withoutChainCounter);
    Menu::playWithoutChain = withoutChain;
    rig.handler->Open_Upgrade();
    rig.handler->Open_LevelSelection();
  }
  int UnlockedCount() const {
    int count = 0;
    // Child 1 of each image is its lock marker, so an image counts as unlocked when that child is
    // off.
    for (tr::Image* image : rig.levelImages) count += image->gameObject().Child(1)->activeSelf() ? 0 : 1;
    return count;
  }
  // Stricter than the count: image i must be locked exactly when i >= n, so a gap among the
  // unlocked levels fails even if the total is right.
  bool FirstUnlocked(int n) const {
    for (int i = 0; i < 35; ++i) {
      if (rig.levelImages[i]->gameObject().Child(1)->activeSelf() != (i >= n)) return false;
    }
    return true;
  }
  void SetUp() override { rig.BuildScene(); }
  MenuRig rig;
};

TEST_F(LevelSelectionTest, LockMarkersAndStripFollowTheChosenTypesCounter) {
  struct Case {
    bool withoutChain;
    int chain;
    int withoutChain_;
    int unlocked;
    float stripX;
    int clickCount;  // the centred image: from the chosen type's counter
  };
  // The centred image is the chosen type's counter less one, and the strip stands at -450 times
  // that: counter 3 gives image 2 and x = -900. Counter 36 would give 35, which is held at 34, the
  // last image. The rows give the two counters different values so that reading the wrong one
  // shows.
  const Case cases[] = {
      {false, 1, 1, 1, 0, 0},
      {true, 7, 3, 3, -900, 2},
      {false, 7, 3, 7, -450 * 6, 6},
      {false, 36, 1, 35, -450 * 34, 34},  // past the last level the strip stays on it
      {true, 1, 36, 35, -450 * 34, 34},
  };
  for (const Case& c : cases) {
    Open(c.withoutChain, c.chain, c.withoutChain_);
    EXPECT_TRUE(FirstUnlocked(c.unlocked)) << c.chain << "/" << c.withoutChain_ << ": " << UnlockedCount();
    EXPECT_EQ(rig.levelSelection->clickCount, c.clickCount);
    EXPECT_EQ(rig.ShownPage(), "LevelSelectionPage");
    rig.Seconds(0.45);
    EXPECT_FLOAT_EQ(rig.strip->transform.localPosition().x, c.stripX);
    EXPECT_FLOAT_EQ(rig.strip->transform.localPosition().y, 20);
  }
}

TEST_F(LevelSelectionTest, ChoosingALockedLevelStoresItAndLoadsNothing) {
  Open(false, 1, 1);
  rig.ClearTrace();
  rig.levelSelection->SelectLevel(2);
  EXPECT_EQ(LevelSelection::levelNumber, 2);
  ASSERT_EQ(rig.Events("sound").size(), 1u);
  EXPECT_EQ(rig.Events("sound")[0].args[0].AsNumber(), 2);
  EXPECT_FALSE(rig.loading->activeSelf());
  // A playable level loads after one second, so waiting 1.5 s also rules out a delayed load.
  rig.Seconds(1.5);
  EXPECT_FALSE(rig.engine.scenes().HasPendingLoad());
  EXPECT_TRUE(rig.Events("scene").empty());
}

TEST_F(LevelSelectionTest, ChoosingAPlayableLevelLoadsTheLevelASecondLater) {
  // An empty scene under this name is enough for the load to succeed.
  rig.engine.scenes().AddScene("InGame", [](tr::World&) {});
  Open(true, 1, 4);
  rig.levelSelection->SelectLevel(4);
  EXPECT_TRUE(rig.loading->activeSelf());
  rig.Seconds(0.5);
  // The second pick comes at 0.5 s, yet the scene is still due one second after the first: not
  // there at 0.95 s, loaded by 1.05 s. The pick replaces the level number without restarting the
  // wait.
  rig.levelSelection->SelectLevel(2);  // a second pick overwrites the level
  rig.Seconds(0.45);
  EXPECT_EQ(rig.engine.scenes().ActiveSceneName(), "");
  rig.Seconds(0.1);
  EXPECT_EQ(rig.engine.scenes().ActiveSceneName(), "InGame");
  EXPECT_EQ(LevelSelection::levelNumber, 2);
}

TEST_F(LevelSelectionTest, LevelsOutsideTheListAreRefused) {
  // Counter 36 unlocks all 35 levels, so 36 is refused for lying past the list and not for being
  // locked. Unlike a locked level, a refused one isn't stored either.
  Open(false, 36, 1);
  for (int level : {0, 36, -3}) {
    rig.levelSelection->SelectLevel(level);
    EXPECT_EQ(LevelSelection::levelNumber, 1);
    EXPECT_FALSE(rig.loading->activeSelf());
  }
}

TEST_F(LevelSelectionTest, PageTurnsStopAtTheEndsWithoutASound) {
  Open(false, 35, 1);
  EXPECT_EQ(rig.levelSelection->clickCount, 34);
  rig.ClearTrace();
  rig.levelSelection->NextClick();
  EXPECT_EQ(rig.levelSelection->clickCount, 34);
  // The index is set by hand to reach the other end without 34 turns.
  rig.levelSelection->clickCount = 0;
  rig.levelSelection->PreviousClick();
  EXPECT_EQ(rig.levelSelection->clickCount, 0);
  EXPECT_TRUE(rig.Events("sound").empty());
  // A real turn hides this button while it runs, so finding it shown confirms that no turn has
  // begun.
  EXPECT_TRUE(rig.levelSelection->nextBtn->activeSelf());
}

TEST_F(LevelSelectionTest, ForwardTurnEmptiesSwapsAndRefillsTheImages) {
  Open(false, 3, 1);
  // Opening with counter 3 centres image 2. Moving the index back to 1 makes the next turn go from
  // image 1 to image 2.
  rig.levelSelection->clickCount = 1;
  rig.ClearTrace();
  rig.levelSelection->NextClick();
  EXPECT_EQ(rig.levelSelection->clickCount, 2);
  ASSERT_EQ(rig.Events("sound").size(), 1u);
  EXPECT_EQ(rig.Events("sound")[0].args[0].AsNumber(), 1);
  EXPECT_FALSE(rig.levelSelection->nextBtn->activeSelf());
  // The incoming image is switched off so that the turn has to switch it on itself.
  rig.levelImages[2]->gameObject().SetActive(false);
  rig.Seconds(0.35);
  EXPECT_FLOAT_EQ(rig.levelImages[1]->fillAmount(), 0);
  EXPECT_FLOAT_EQ(rig.levelImages[2]->fillAmount(), 0);
  rig.Seconds(0.3);  // 0.65 s: the incoming image has slid into the centre while both were empty
  EXPECT_TRUE(rig.levelImages[2]->gameObject().activeSelf());
  EXPECT_TRUE(rig.levelImages[1]->gameObject().activeSelf()) << "the outgoing image waits beside it";
  EXPECT_FLOAT_EQ(rig.strip->transform.localPosition().x, -450 * 2);
  rig.Seconds(0.3);  // 0.95 s: both filled again
  EXPECT_FLOAT_EQ(rig.levelImages[1]->fillAmount(), 1);
  EXPECT_FLOAT_EQ(rig.levelImages[2]->fillAmount(), 1);
  // The star comes back last, between 0.95 s and 1.05 s, after both images are full.
  EXPECT_FALSE(rig.levelSelection->star->activeSelf());
  rig.Seconds(0.1);
  EXPECT_TRUE(rig.levelSelection->star->activeSelf());
}

TEST_F(LevelSelectionTest, BackTurnFromTheLastLevelPastTheListStaysInside) {
  Open(false, 36, 1);
  rig.levelSelection->PreviousClick();
  // The turn starts from 34, where the page holds the index, and not from 35 as the raw counter
  // would give, so one step back is 33.
  EXPECT_EQ(rig.levelSelection->clickCount, 33);
  rig.Seconds(1);
  EXPECT_TRUE(rig.levelImages[33]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(rig.strip->transform.localPosition().x, -450 * 33);
  EXPECT_FLOAT_EQ(rig.levelImages[34]->fillAmount(), 1);
}

TEST_F(LevelSelectionTest, PromotionThresholdsDifferByType) {
  struct Case {
    bool withoutChain;
    int chain;
    int withoutChain_;
    bool shown;
  };
  // Each type has one exact value that shows the promotion: 10 for the first and 35 for the type
  // without chain. One more or one less hides it, and the other type's counter has no say, as
  // {false, 9, 35} and {true, 10, 10} show.
  const Case cases[] = {
      {false, 10, 1, true}, {false, 35, 1, false}, {false, 9, 35, false}, {false, 11, 1, false},
      {true, 10, 35, true}, {true, 10, 10, false}, {true, 1, 34, false}, {true, 1, 36, false},
  };
  for (const Case& c : cases) {
    // Each case gets a rebuilt scene, so a promotion shown by one can't carry over into the next.
    rig.Reload();
    Open(c.withoutChain, c.chain, c.withoutChain_);
    EXPECT_EQ(rig.promotion->activeSelf(), c.shown) << c.withoutChain << " " << c.chain << "/" << c.withoutChain_;
  }
}

}  // namespace
}  // namespace menutest

// The name-entry page refuses an empty name; the exit page freezes the game
// while it is up, and its links report the scene they were pressed in.
#include <gtest/gtest.h>

#include "tests/game/menus/MenuTestKit.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/menus/EnterNamePage.h"
#include "game/menus/ExitPage.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

// Uses the rig for its engine and store without calling BuildScene, so the rig's page pointers
// stay null here.
class NamePageTest : public ::testing::Test {
 protected:
  NamePageTest() {
    tr::World& world = rig.engine.world();
    tr::Object* page = world.CreateObject("EnterNamePage");
    // Kept inactive until the fields are set, so the page finds them filled when it is shown at
    // the end of the constructor.
    page->SetActive(false);
    namePage = page->AddComponent<EnterNamePage>();
    field = world.CreateObject("Field", page)->AddComponent<tr::InputField>();
    field->textComponent = world.CreateObject("Typed", &field->gameObject())->AddComponent<tr::Text>();
    error = world.CreateObject("Error", page);
    namePage->nameField = field;
    namePage->myName = field->textComponent;
    namePage->errorMsg = error;
    page->SetActive(true);
  }
  MenuRig rig;
  EnterNamePage* namePage = nullptr;
  tr::InputField* field = nullptr;
  tr::Object* error = nullptr;
};

TEST_F(NamePageTest, EmptyNameShowsTheErrorAndKeepsThePage) {
  EXPECT_FALSE(error->activeSelf());  // hidden when the page is created
  namePage->ContinueButtonClicked();
  EXPECT_TRUE(error->activeSelf());
  EXPECT_TRUE(namePage->gameObject().activeSelf());
  EXPECT_FALSE(rig.store.HasKey("mynamestrdec"));
  // With a name in the field, the same click now hides the error, closes the page and makes the
  // name readable through the static MyNameStr.
  field->SetText("Ada");
  namePage->ContinueButtonClicked();
  EXPECT_FALSE(error->activeSelf());
  EXPECT_FALSE(namePage->gameObject().activeSelf());
  EXPECT_EQ(EnterNamePage::MyNameStr(), "Ada");
  EXPECT_FALSE(rig.store.HasKey("myNameStr"));  // separate from the main menu's name
}

TEST_F(NamePageTest, TheErrorGoesOnceANameIsTyped) {
  // The click raises the error, two frames with an empty field leave it up, and one frame after
  // typing removes it. The page therefore checks the field while frames run, not just on a click.
  namePage->ContinueButtonClicked();
  rig.Frames(2);
  EXPECT_TRUE(error->activeSelf());  // still empty: the error stays
  field->SetText("A");
  rig.Frames(1);
  EXPECT_FALSE(error->activeSelf());
  EXPECT_TRUE(namePage->gameObject().activeSelf());  // typing alone does not leave the page
  EXPECT_FALSE(rig.store.HasKey("mynamestrdec"));
}

// The page is left hidden because showing it stops game time; each test decides when that happens.
class ExitPageTest : public ::testing::Test {
 protected:
  ExitPageTest() {
    tr::Object* page = rig.engine.world().CreateObject("ExitPage");
    page->SetActive(false);
    exitPage = page->AddComponent<ExitPage>();
  }
  void Show() { exitPage->gameObject().SetActive(true); }
  MenuRig rig;
  ExitPage* exitPage = nullptr;
};

TEST_F(ExitPageTest, FreezesWhileUpAndNoResumesAtNormalSpeed) {
  // Starting from half speed tells the two possible outcomes apart: No sets the scale to 1 and
  // does not restore the earlier 0.5.
  tr::Time::SetTimeScale(0.5f);
  Show();
  EXPECT_FLOAT_EQ(tr::Time::timeScale(), 0);
  float before = tr::Time::time();
  // Sixty frames run here, yet game time must not move because the scale is 0.
  rig.Seconds(1);
  EXPECT_FLOAT_EQ(tr::Time::time(), before);
  exitPage->No();
  EXPECT_FALSE(exitPage->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(tr::Time::timeScale(), 1);
}

TEST_F(ExitPageTest, YesQuits) {
  Show();
  // Cleared after Show, so the count below covers just what Yes records.
  rig.ClearTrace();
  exitPage->Yes();
  EXPECT_EQ(rig.Events("quit").size(), 1u);
}

TEST_F(ExitPageTest, LinksWorkWhilePausedAndNameTheScene) {
  // An empty scene is enough, since what matters is its name: the reports end in it, as in
  // "ExitAdClicked" followed by "MyMenuScene".
  rig.engine.scenes().AddScene("MyMenuScene", [](tr::World&) {});
  rig.engine.scenes().LoadSceneNow("MyMenuScene");
  // A new page is made in the loaded scene and replaces the fixture's pointer. It is active from
  // creation, so the links are pressed while time is stopped.
  tr::Object* page = rig.engine.world().CreateObject("ExitPage");
  exitPage = page->AddComponent<ExitPage>();
  // The two links have different sources: this one comes from the configuration reader, while
  // MoreGamesLink uses the page's own developerPageLink.
  rig.AddConfigReader()->ExitAdImageLink = "https://example.com/exit";
  rig.ClearTrace();
  exitPage->MoreGamesLink();
  exitPage->ExitGameLink();
  auto links = rig.Events("link");
  // An ASSERT, because the lines below index into the list and a shorter one would be read out of
  // bounds.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].args[0].As<std::string>(), exitPage->developerPageLink);
  EXPECT_EQ(links[1].args[0].As<std::string>(), "https://example.com/exit");
  auto reports = rig.Events("analytics");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].args[0].As<std::string>(), "Fail");
  EXPECT_EQ(reports[0].args[1].As<std::string>(), "MoreGamesClickedInExitMyMenuScene");
  EXPECT_EQ(reports[1].args[1].As<std::string>(), "ExitAdClickedMyMenuScene");
}

// No ad director is created in this test, so RateUs has to cope with its absence and open no link.
TEST_F(ExitPageTest, RatingWithoutTheAdDirectorDoesNothing) {
  Show();
  rig.ClearTrace();
  exitPage->RateUs();
  EXPECT_TRUE(rig.Events("link").empty());
}

}  // namespace
}  // namespace menutest

// The configuration reader: its number rules, the saved copy and what may
// name it, and the rate and share checks.
#include <filesystem>
#include <fstream>

#include "AdRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/ConfigNumbers.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "platform/core/Object.h"

namespace adtest {
namespace {

// A text converts completely or gives no value, so a damaged setting is never read as the number
// it begins with: "1.5s" is not 1.5. Spaces around a number are allowed, a decimal comma is not.
TEST(ConfigNumbersTest, ConvertOnlyAsAWhole) {
  struct Case {
    const char* text;
    std::optional<float> number;
  };
  // "1e40" is well formed but beyond the largest float, about 3.4e38, so it is refused like the
  // words for infinity.
  const Case floats[] = {{"2", 2.0f},     {"2.5", 2.5f},  {" 1.5 ", 1.5f},       {"-3", -3.0f},
                         {"2,5", {}},     {"1.5s", {}},   {"nan", {}},           {"inf", {}},
                         {"-infinity", {}}, {"", {}},      {"1e40", {}},          {"0x10", {}}};
  for (const Case& c : floats) EXPECT_EQ(ConfigNumbers::ToFloat(c.text), c.number) << '"' << c.text << '"';
  EXPECT_EQ(ConfigNumbers::ToInt("12"), 12);
  // An integer takes no decimal point even when the value is whole.
  EXPECT_EQ(ConfigNumbers::ToInt("1.0"), std::nullopt);
  // Eleven digits do not fit a 32-bit int, whose largest value is 2147483647.
  EXPECT_EQ(ConfigNumbers::ToInt("99999999999"), std::nullopt);
  EXPECT_EQ(ConfigNumbers::ToInt("3x"), std::nullopt);
  EXPECT_EQ(ConfigNumbers::ToFloatList("0_2_1_3"), (std::vector<float>{0, 2, 1, 3}));
  EXPECT_EQ(ConfigNumbers::ToFloatList("0_x_1"), std::nullopt) << "one bad item: no list at all";
  // Two separators in a row enclose an empty item, which counts as a bad one.
  EXPECT_EQ(ConfigNumbers::ToFloatList("0__1"), std::nullopt);
  EXPECT_EQ(ConfigNumbers::ToIntList("2_0_1_0"), (std::vector<int>{2, 0, 1, 0}));
  EXPECT_EQ(ConfigNumbers::ToIntList("2_0.5"), std::nullopt);
}

class ConfigReaderTest : public ::testing::Test {
 protected:
  // Where the reader saves its copy under the default name. Tests use it to plant a file there or
  // to look at the one written.
  std::filesystem::path Copy() const { return rig.folder.Path() / ZorvaneXMLReader::kDefaultXmlName; }
  AdRig rig;
};

// The delay of 12 is taken as it is, while the LC_Delay of -2 is there to be raised to 0.
constexpr const char* kDocument =
    "<ZorvaneGames><AdId_Details MenuAdActive=\"1\" adDelay=\"12\" LC_Delay=\"-2\"/>"
    "<AdsOrder AdsOrderValue=\"0_2_1_3\"/></ZorvaneGames>";

// One call applies the values to reader and director and saves the text unchanged.
TEST_F(ConfigReaderTest, AppliesTheDocumentAndSavesItsCopy) {
  rig.config->GetXmlData(true, kDocument);
  EXPECT_EQ(rig.config->MenuAdActive, 1);
  EXPECT_EQ(rig.director->AdtoAdDelay, 12);
  EXPECT_EQ(rig.config->LC_delay, 0) << "a negative delay is 0";
  EXPECT_EQ(rig.config->AdsOrderValue, "0_2_1_3");
  EXPECT_EQ(rig.config->adsOrderData, (std::vector<float>{0, 2, 1, 3}));
  std::ifstream saved(Copy());
  std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, kDocument);
  // A leftover file with this ending would mean the save stopped before its last step.
  EXPECT_FALSE(std::filesystem::exists(Copy().string() + ".partial"));
}

// The planted copy is valid and would set MenuAdActive to 1. The value staying 0 and the order
// staying empty show that the file was not read.
TEST_F(ConfigReaderTest, AFailedFetchNeverReadsACopyLeftByAnEarlierLaunch) {
  std::ofstream(Copy()) << kDocument;
  rig.config->GetXmlData(false, {});
  EXPECT_EQ(rig.config->MenuAdActive, 0);
  EXPECT_TRUE(rig.config->adsOrderData.empty());
}

// The first text never closes its AdId_Details element. The second is well formed but has another
// root, so correct XML alone is not enough for the values to be applied.
TEST_F(ConfigReaderTest, AMalformedDocumentAppliesNothing) {
  rig.config->GetXmlData(true, "<ZorvaneGames><AdId_Details MenuAdActive=\"1\"></ZorvaneGames>");
  EXPECT_EQ(rig.config->MenuAdActive, 0);
  rig.config->GetXmlData(true, "<OtherRoot><AdId_Details MenuAdActive=\"1\"/></OtherRoot>");
  EXPECT_EQ(rig.config->MenuAdActive, 0);
}

TEST_F(ConfigReaderTest, WhenTheCopyCannotBeWrittenTheTextIsReadFromMemory) {
  // A folder already holding the name makes the save fail without any change of file permissions.
  // The values must still arrive, and the folder must be left as it was.
  std::filesystem::create_directory(Copy());  // a folder where the copy would go
  rig.config->GetXmlData(true, kDocument);
  EXPECT_EQ(rig.config->MenuAdActive, 1);
  EXPECT_TRUE(std::filesystem::is_directory(Copy()));
}

// A name that could overwrite the player's progress or escape the data folder is refused.
TEST(ConfigCopyNameTest, OnlyAPlainNameOfItsOwnNamesTheCopy) {
  const char* refused[] = {"", ".", "..", "../AdsetupXML.xml", "sub/x.xml", "a\\b.xml", "progress.sqlite",
                           "progress.sqlite-wal", "progress.sqlite-journal", "tether.log", "analytics.jsonl",
                           "settings.ini", "tether.lock", "bad\nname"};
  for (const char* name : refused) {
    AdRig rig;
    rig.config->gameXmlName = name;
    // The rig has already run its first frame when the name is changed, so Awake is called by hand
    // to put the new name through the check. A refused name is replaced by the default one.
    rig.config->Awake();
    EXPECT_EQ(rig.config->gameXmlName, ZorvaneXMLReader::kDefaultXmlName) << '"' << name << '"';
  }
  AdRig rig;
  rig.config->gameXmlName = "MyConfig.xml";
  rig.config->Awake();
  EXPECT_EQ(rig.config->gameXmlName, "MyConfig.xml");
}

// Level 12 is listed fourth for rating, so it opens nothing. Level 5 is second there and first for
// sharing, so both popups open, 1 s after the check: still closed at 0.9 s, open at 1.1 s.
TEST_F(ConfigReaderTest, RateAndShareOpenOnlyForTheFirstThreeListedLevelsWithNetwork) {
  rig.config->RateData = {3, 5, 9, 12};
  rig.config->ShareData = {5};
  rig.config->CheckRateSharePopUp(12);
  rig.Seconds(1.1);
  EXPECT_FALSE(rig.director->ratePopup->activeSelf());
  rig.config->CheckRateSharePopUp(5);
  rig.Seconds(0.9);
  EXPECT_FALSE(rig.director->ratePopup->activeSelf());
  rig.Seconds(0.2);
  EXPECT_TRUE(rig.director->ratePopup->activeSelf());
  EXPECT_TRUE(rig.director->sharePopup->activeSelf());
  // The rate popup is closed by hand so that the last check cannot pass or fail on the earlier
  // opening. Level 3 is listed first, which leaves the lost network as the reason it stays closed.
  rig.director->ratePopup->SetActive(false);
  rig.SetNetwork(false);
  rig.config->CheckRateSharePopUp(3);
  rig.Seconds(1.1);
  EXPECT_FALSE(rig.director->ratePopup->activeSelf());
}

}  // namespace
}  // namespace adtest

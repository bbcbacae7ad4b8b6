// Pictures, XML by path, links, share, analytics, settings and the durable
// data-file write of the device services.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

#include "platform/core/Asset.h"
#include "platform/core/DataFiles.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Trace.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/PictureDecoder.h"
#include "platform/services/XmlDocument.h"

namespace tr {
namespace {

// Most of these tests go through real files: fixtures are read from the source tree, and what the
// services write lands in a temporary folder and is read back as raw bytes. ReadAll gives an empty
// string when a file cannot be opened. The service tests get a complete set from Make, with a
// fixed clock and, if wanted, a clipboard that fails. What links and sharing did is read from the
// shared Trace, which is cleared around each of those tests.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Built from the source directory given at compile time, so the tests do not depend on the folder
// they are started in.
std::string Fixture(const char* name) {
  return ReadAll(std::filesystem::path(TETHER_SOURCE_DIR) / "tests/scenarios/configs" / name);
}

TEST(PictureDecoderTest, DecodesAPictureAndRefusesOversizedOrBrokenOnes) {
  Sprite picture("test");
  std::string error;
  ASSERT_TRUE(DecodePicture(Fixture("picture.png"), picture, error)) << error;
  EXPECT_EQ(picture.width, 8);
  EXPECT_EQ(picture.height, 4);
  // Four bytes per pixel: 8 × 4 × 4 = 128.
  EXPECT_EQ(picture.pixels.size(), 8u * 4u * 4u);
  EXPECT_EQ(picture.pixels[0], 40);
  // One sprite goes through all the refusals below, so the checks at the end show that none of
  // them left a size or pixels behind.
  Sprite untouched("other");
  EXPECT_FALSE(DecodePicture(Fixture("too_wide.png"), untouched, error));
  EXPECT_NE(error.find("4096"), std::string::npos);
  EXPECT_FALSE(DecodePicture(Fixture("not_a_picture.png"), untouched, error));
  EXPECT_FALSE(DecodePicture("", untouched, error));
  // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the cut at 40 leaves a readable
  // size and no picture data.
  std::string truncated = Fixture("picture.png").substr(0, 40);
  EXPECT_FALSE(DecodePicture(truncated, untouched, error));
  EXPECT_EQ(untouched.width, 0);
  EXPECT_TRUE(untouched.pixels.empty());
}

// Found by the picture fuzzer: an 8x4 PNG followed by bytes whose chunk length
// reads as 2.3 GB made the decoder grow its buffer to 2 GB before reading a byte.
// A chunk claiming more than the data holds is refused; a picture whose chunks
// all fit still decodes, whatever follows its end.
TEST(PictureDecoderTest, RefusesAPngWhoseChunkClaimsMoreThanTheDataHolds) {
  const std::string picture = Fixture("picture.png");
  // A chunk begins with its four-byte length, ahead of the type. The search runs from the end
  // because the same letters could turn up by chance in compressed data.
  const size_t iend = picture.rfind("IEND") - 4;
  Sprite untouched("other");
  std::string error;
  // Placed where the end chunk was, the four bytes 89 50 4E 47 are read as a big-endian length of
  // 2,303,741,511, while only 40 bytes follow the type.
  std::string overlong = picture.substr(0, iend) + std::string("\x89PNG", 4) + "IDAT" + std::string(40, '\0');
  // The second: the chunk's length and type are all that is left of the data.
  std::string headerOnly = picture.substr(0, iend) + std::string("AT\x78\x9cIDAT\xae", 9);
  for (const std::string& bytes : {overlong, headerOnly}) {
    EXPECT_FALSE(DecodePicture(bytes, untouched, error));
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;
  }
  EXPECT_TRUE(untouched.pixels.empty());
  Sprite decoded("trailing");
  // The stray bytes come after the end chunk here, so they are not read as the start of another
  // chunk.
  EXPECT_TRUE(DecodePicture(picture + std::string("\x89PNG", 4), decoded, error)) << error;
  EXPECT_EQ(decoded.width, 8);
}

// Found by the picture fuzzer: a PNM header crashed the decoder. Only PNG and
// JPEG, what advert servers send, reach it; every other format is refused.
TEST(PictureDecoderTest, RefusesFormatsOtherThanPngAndJpeg) {
  Sprite untouched("other");
  std::string error;
  // The P6 sample is a complete picture, 2 × 2 pixels of 3 bytes making its 12 bytes, so it is
  // refused for its format and not for damage. The GIF is given an explicit length of 13 because
  // its zero bytes would otherwise end the string early.
  for (std::string bytes : {std::string("P515\r515\r51515)55%5)55151"), std::string("P6 2 2 255\n") + std::string(12, '\x7f'),
                            std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13), std::string("BM") + std::string(60, '\0')}) {
    EXPECT_FALSE(DecodePicture(bytes, untouched, error)) << bytes;
    EXPECT_EQ(error, "not a PNG or JPEG picture");
  }
  EXPECT_TRUE(untouched.pixels.empty());
}

TEST(XmlDocumentTest, SelectsAttributesByElementPath) {
  std::string error;
  auto document = XmlDocument::LoadText(
      "<Root><A x=\"1\"/><B><C y=\"two\"/></B><A x=\"second\"/></Root>", error);
  ASSERT_TRUE(document) << error;
  EXPECT_EQ(document->RootName(), "Root");
  // Two elements match this path, and the first in document order wins, so the value is "1" and
  // not "second".
  EXPECT_EQ(document->Attribute("Root/A", "x"), "1");
  EXPECT_EQ(document->Attribute("Root/B/C", "y"), "two");
  EXPECT_EQ(document->Attribute("Root/a", "x"), std::nullopt) << "names are case-sensitive";
  EXPECT_EQ(document->Attribute("Root/A", "y"), std::nullopt);
  EXPECT_EQ(document->Attribute("Root/A[1]", "x"), std::nullopt) << "a path is names, never a query";
  EXPECT_FALSE(XmlDocument::LoadText("<Root><A></Root>", error));
  EXPECT_FALSE(error.empty());
}

TEST(DataFilesTest, WritesDurablyAndLeavesTheOldFileWhenItCannot) {
  TempDataFolder folder;
  std::filesystem::path file = folder.Path() / "copy.xml";
  std::string error;
  ASSERT_TRUE(WriteFileDurably(file, "first", error)) << error;
  // Writing twice covers both creating the file and replacing one that is already there.
  ASSERT_TRUE(WriteFileDurably(file, "second", error)) << error;
  EXPECT_EQ(ReadAll(file), "second");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "copy.xml.partial"));
  // The parent folder does not exist, and the write reports that as an error instead of creating
  // it.
  EXPECT_FALSE(WriteFileDurably(folder.Path() / "no" / "such" / "folder.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

TEST(LinkPolicyTest, OnlyHttpHttpsAndMarketAddressesOpen) {
  struct Case {
    const char* address;
    bool opens;
  };
  // The scheme is matched without regard to case and has to be the very start of the text.
  // Something must follow the "//", and a space or line break anywhere refuses the address, even
  // at its end.
  const Case cases[] = {{"https://play.google.com/store/apps/details?id=x", true},
                        {"HTTP://example.com", true},
                        {"market://details?id=com.x", true},
                        {"javascript:alert(1)", false},
                        {"file:///etc/passwd", false},
                        {"intent://x", false},
                        {"", false},
                        {"https://", false},
                        {"https://a.com/ --flag", false},
                        {"https://a.com/\n", false},
                        {"-https://a.com", false}};
  for (const Case& c : cases) EXPECT_EQ(IsOpenableLink(c.address), c.opens) << '"' << c.address << '"';
}

// Stands for a desktop where copying does not work, so the share service has to report the
// failure.
class FailingClipboard : public Clipboard {
 public:
  bool SetText(const std::string&) override { return false; }
};

class DeviceServicesTest : public ::testing::Test {
 protected:
  // Leaving the clipboard null still gives a share service that succeeds, so only a test about
  // failure has to pass one in.
  Services Make(std::unique_ptr<Clipboard> clipboard = nullptr) {
    DeviceServiceParts parts;
    parts.dataFolder = folder.Path().string();
    parts.session = true;
    parts.sessionClock = [] { return 0.0; };
    parts.clipboard = std::move(clipboard);
    return MakeDeviceServices(std::move(parts));
  }
  void SetUp() override { Trace::Shared().Clear(); }
  void TearDown() override { Trace::Shared().Clear(); }
  TempDataFolder folder;
};

TEST_F(DeviceServicesTest, RefusedLinksAreTracedAndReportedAsNotOpened) {
  Services services = Make();
  EXPECT_FALSE(services.links->OpenUrl("javascript:alert(1)"));
  EXPECT_TRUE(services.links->OpenUrl("market://details?id=com.x"));
  ASSERT_EQ(Trace::Shared().Events().size(), 2u);
  EXPECT_EQ(Trace::Shared().Events()[0].kind, "link-refused");
  EXPECT_EQ(Trace::Shared().Events()[1].kind, "link");
}

TEST_F(DeviceServicesTest, ShareReportsDoneOnlyWhenTheCopySucceeded) {
  Services working = Make();
  EXPECT_TRUE(working.share->ShareText("subject", "text"));
  Services failing = Make(std::make_unique<FailingClipboard>());
  // Both sets of services write to the same shared trace, so what the working one recorded has to
  // go before the trace can be expected empty.
  Trace::Shared().Clear();
  EXPECT_FALSE(failing.share->ShareText("subject", "text"));
  EXPECT_TRUE(Trace::Shared().Events().empty()) << "no share and no toast when nothing was copied";
}

TEST_F(DeviceServicesTest, AnalyticsEventsAreAppendedAsJsonLines) {
  {
    // This set is destroyed before the next one opens the same file, as in a restart. The two
    // lines written here must survive, making three with the later one.
    Services services = Make();
    services.analytics->Progression("Start", {"AdscriptScene", "GameOpened"});
    // The quote inside the name would end the JSON string early if written as it is, so it has to
    // reach the file with a backslash before it.
    services.analytics->Progression("Complete", {"My_LevelComplete\"3"});
  }
  Services again = Make();
  again.analytics->Progression("Fail", {"My_LevelFail1"});
  std::string text = ReadAll(folder.Path() / kAnalyticsFileName);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  EXPECT_NE(text.find("\"args\":[\"Start\",\"AdscriptScene\",\"GameOpened\"]"), std::string::npos);
  EXPECT_NE(text.find("My_LevelComplete\\\"3"), std::string::npos);
}

TEST_F(DeviceServicesTest, SettingsFileGivesTheDocumentAddressAndTheNetwork) {
  // The line without "=" is skipped, and "maybe" is not a value the network setting takes, so it
  // does not undo the "off" before it.
  std::ofstream(folder.Path() / kSettingsFileName) << "# comment\nxml-link = https://config.example/AdsetupXML.xml\n"
                                                      "network = off\nnonsense line\nnetwork = maybe\n";
  DeviceSettings settings;
  settings.ReadFile(folder.Path().string());
  EXPECT_EQ(settings.xmlLink, "https://config.example/AdsetupXML.xml");
  EXPECT_FALSE(settings.network);
}

}  // namespace
}  // namespace tr

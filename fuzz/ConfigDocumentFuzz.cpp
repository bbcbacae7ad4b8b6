// Any bytes as the configuration document: parsed, then every value the
// reader takes read by path and converted by the reader's number rules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ads/ConfigNumbers.h"
#include "platform/services/XmlDocument.h"

namespace {

struct Entry {
  const char* element;
  const char* attribute;
};

// Element and attribute pairs, looked up one by one below the root element. A pair that a document
// lacks is skipped, so the order here has no effect on the result.
const Entry kEntries[] = {
    {"MenuAd", "MenuAdImageurl"},           {"MenuAd", "MenuAdImgLink"},
    {"ExitAd", "ExitAdImgUrl"},             {"ExitAd", "ExitAdImgLink"},
    {"AdId_Details", "MenuAdActive"},       {"AdId_Details", "AdsActive"},
    {"AdId_Details", "adDelay"},            {"AdId_Details", "LC_Delay"},
    {"AdId_Details", "LF_Delay"},           {"AdId_Details", "MoreGameIconsActive"},
    {"AdId_Details", "internalAdsActive"},  {"AdId_Details", "InternalAdsShowFromXML"},
    {"OneSignalId", "onesigID"},            {"RateUs", "RateLevelNum"},
    {"RateUs", "RateDescription"},          {"AdsOrder", "AdsOrderValue"},
    {"RewardedAdsOrder", "RewardedAdsOrderValue"}, {"InternalAdsOrder", "InternalAdsOrderValue"},
    {"ShareUs", "ShareLevelNum"},           {"ShareUs", "ShareDescription"},
    {"ShowAdFrom", "showAdFromIndex"},      {"MoreGames", "MoreGamesImageUrl1"},
    {"MoreGamesIcon_1", "MoreGamesIcon_1_Url"}, {"MoreGamesIcon_2", "MoreGamesIcon_2_Link"},
};

}  // namespace

// Called by libFuzzer once per input. Nothing is compared with an expected value: the results are
// thrown away, and a run fails only by crashing, hanging or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes need not end in a zero, so the length has to travel with the pointer.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::unique_ptr<tr::XmlDocument> document = tr::XmlDocument::LoadText(text, error);
  // Refusing malformed text is a valid outcome, not a failure.
  if (!document) return 0;
  (void)document->RootName();
  for (const Entry& entry : kEntries) {
    // The first entry asks for the path ZorvaneGames/MenuAd and its attribute MenuAdImageurl.
    std::optional<std::string> value = document->Attribute(std::string("ZorvaneGames/") + entry.element, entry.attribute);
    if (!value) continue;
    (void)ConfigNumbers::ToInt(*value);
    (void)ConfigNumbers::ToFloat(*value);
    (void)ConfigNumbers::ToFloatList(*value);
    (void)ConfigNumbers::ToIntList(*value);
  }
  // Paths themselves come from the game, but must not break on odd shapes.
  (void)document->Attribute("", "x");
  (void)document->Attribute("ZorvaneGames//AdsOrder", "AdsOrderValue");
  return 0;
}

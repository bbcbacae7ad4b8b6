/*
 * Copies attributes of a parsed configuration document into the fields of a ZorvaneXMLReader.
 * ApplyTo checks the root name, reads the menu and exit adverts itself and leaves the rest to
 * Details, Lists and MoreGames. They all go through typed helpers that look up one attribute and
 * write the field only when a usable value was found, so the values held before the call act as
 * defaults. One value, the delay between adverts, goes to the AdScript director instead.
 */
#include "game/ads/ConfigDocument.h"

#include <algorithm>
#include <string>

#include "game/ads/AdScript.h"
#include "game/ads/ConfigNumbers.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "platform/core/Log.h"

namespace {

// For "RateUs" this gives "ZorvaneGames/RateUs", the form in which the helpers below pass an
// element to Attribute.
std::string PathOf(const char* element) { return std::string(ConfigDocument::kRoot) + "/" + element; }

void Unconverted(const char* element, const char* attribute, const std::string& text) {
  tr::Log::Warn(std::string("configuration ") + element + "/" + attribute + " \"" + text +
                "\" does not convert; the field keeps its value");
}

}  // namespace

// Nothing is converted here, so whatever text is found replaces the field.
void ConfigDocument::Text(const char* element, const char* attribute, std::string& field) const {
  if (auto value = document_.Attribute(PathOf(element), attribute)) field = *value;
}

// A missing attribute is passed over silently, while one that is present but does not convert is
// logged. "12" sets 12; "12a" logs and leaves the field.
void ConfigDocument::Int(const char* element, const char* attribute, int& field) const {
  auto value = document_.Attribute(PathOf(element), attribute);
  if (!value) return;
  if (auto number = ConfigNumbers::ToInt(*value)) field = *number;
  else Unconverted(element, attribute, *value);
}

// The clamp applies only to a number that converted: "-2" gives 0, "1.5" gives 1.5, and "soon" is
// logged and keeps the old delay.
void ConfigDocument::Delay(const char* element, const char* attribute, float& field) const {
  auto value = document_.Attribute(PathOf(element), attribute);
  if (!value) return;
  if (auto number = ConfigNumbers::ToFloat(*value)) field = std::max(0.0f, *number);
  else Unconverted(element, attribute, *value);
}

template <class T>
void ConfigDocument::List(const char* element, const char* attribute, std::string& text, std::vector<T>& list) const {
  auto value = document_.Attribute(PathOf(element), attribute);
  if (!value) return;
  std::optional<std::vector<T>> numbers;
  // The element type of the target vector picks the parser, so changing such a field between int
  // and float also changes which texts are accepted: "1.5_2" converts only as floats.
  if constexpr (std::is_same_v<T, int>) numbers = ConfigNumbers::ToIntList(*value);
  else numbers = ConfigNumbers::ToFloatList(*value);
  if (!numbers) return Unconverted(element, attribute, *value);
  // Both are written only after the whole list has converted, so the text and the numbers always
  // describe the same list.
  text = *value;
  list = std::move(*numbers);
}

void ConfigDocument::Details(ZorvaneXMLReader& reader) const {
  Int("AdId_Details", "MenuAdActive", reader.MenuAdActive);
  Int("AdId_Details", "AdsActive", reader.AdsActive);
  // The delay lives in the director and is skipped when there is none. Int works on a local copy
  // that starts from the current delay, so a missing or bad attribute keeps it; the clamp then
  // turns -5 into 0.
  if (AdScript* director = AdScript::_instance) {
    int delay = director->AdtoAdDelay;
    Int("AdId_Details", "adDelay", delay);
    director->AdtoAdDelay = std::max(0, delay);
  }
  Delay("AdId_Details", "LC_Delay", reader.LC_delay);
  Delay("AdId_Details", "LF_Delay", reader.LF_Delay);
  Int("AdId_Details", "MoreGameIconsActive", reader.moreGamesIconsActive);
  Int("AdId_Details", "internalAdsActive", reader.internalAdsActive);
  Int("AdId_Details", "InternalAdsShowFromXML", reader.InternalAdsShowFromXML);
}

void ConfigDocument::Lists(ZorvaneXMLReader& reader) const {
  Text("OneSignalId", "onesigID", reader.OneSignalId);
  if (!reader.OneSignalId.empty()) tr::Log::Info("push message id " + reader.OneSignalId);
  List("RateUs", "RateLevelNum", reader.RateLevelNum, reader.RateData);
  Text("RateUs", "RateDescription", reader.RateDescriptionText);
  List("AdsOrder", "AdsOrderValue", reader.AdsOrderValue, reader.adsOrderData);
  List("RewardedAdsOrder", "RewardedAdsOrderValue", reader.RewardedAdsOrderValue, reader.rewardedAdsOrderData);
  List("InternalAdsOrder", "InternalAdsOrderValue", reader.internalAdsOrderValue, reader.internalAdsOrderData);
  List("ShareUs", "ShareLevelNum", reader.ShareLevelNum, reader.ShareData);
  Text("ShareUs", "ShareDescription", reader.ShareDescriptionText);
  Text("ShowAdFrom", "showAdFromIndex", reader.showAdFromIndex);
}

void ConfigDocument::MoreGames(ZorvaneXMLReader& reader) const {
  Text("MoreGames", "MoreGamesImageUrl1", reader.MoreGamesImgUrl1);
  Text("MoreGames", "MoreGamesImageUrl2", reader.MoreGamesImgUrl2);
  Text("MoreGames", "MoreGamesImageLink1", reader.MoreGamesImgLink1);
  Text("MoreGames", "MoreGamesImageLink2", reader.MoreGamesImgLink2);
  reader.downLoad_MoreGames1_Img(reader.MoreGamesImgUrl1);
  reader.downLoad_MoreGames2_Img(reader.MoreGamesImgUrl2);
  Text("MoreGamesIcon_1", "MoreGamesIcon_1_Url", reader.moreGamesIconUrl_1);
  Text("MoreGamesIcon_1", "MoreGamesIcon_1_Link", reader.moreGamesIconLink_1);
  reader.download_MoreGamesIcon_1(reader.moreGamesIconUrl_1);
  Text("MoreGamesIcon_2", "MoreGamesIcon_2_Url", reader.moreGamesIconUrl_2);
  Text("MoreGamesIcon_2", "MoreGamesIcon_2_Link", reader.moreGamesIconLink_2);
  reader.download_MoreGamesIcon_2(reader.moreGamesIconUrl_2);
}

// The root is tested before the first write, so well-formed XML of another kind changes no field
// and starts no download.
bool ConfigDocument::ApplyTo(ZorvaneXMLReader& reader) const {
  if (document_.RootName() != kRoot) {
    tr::Log::Error("the configuration document's root is \"" + document_.RootName() + "\", not " + kRoot +
                   "; nothing applied");
    return false;
  }
  Text("MenuAd", "MenuAdImageurl", reader.MenuAdImageUrl);
  Text("MenuAd", "MenuAdImgLink", reader.MenuAdImageLink);
  // Must follow the Text call that reads the address. An address that is still empty starts
  // nothing, because DownloadPicture returns early on it.
  reader.downLoadMenuAdImg(reader.MenuAdImageUrl);
  Text("ExitAd", "ExitAdImgUrl", reader.ExitAdImageUrl);
  Text("ExitAd", "ExitAdImgLink", reader.ExitAdImageLink);
  reader.downLoadExitAdImg(reader.ExitAdImageUrl);
  Details(reader);
  Lists(reader);
  MoreGames(reader);
  return true;
}

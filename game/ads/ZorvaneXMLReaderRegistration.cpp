// What scene data, scripts and delayed calls reach of the reader by name.
#include "game/ads/ZorvaneXMLReader.h"

#include "platform/core/Register.h"

// Each entry ties a quoted name to a member, and the two are independent: renaming the C++ member
// does not change the name that data and scripts look up, so a string may only change together
// with its users. Fields are bound straight to the members with no setter between, so a write
// through a name starts no parsing and no download.
TR_REGISTER(ZorvaneXMLReader, tr::Component) {
  // Passes the address of the static pointer, not its current value, so registering does not
  // depend on a reader existing yet.
  r.Instance(&ZorvaneXMLReader::mee);
  r.Field("XMLLink", &ZorvaneXMLReader::XMLLink);
  r.Field("gameXmlName", &ZorvaneXMLReader::gameXmlName);
  r.Field("MenuAdImageUrl", &ZorvaneXMLReader::MenuAdImageUrl);
  r.Field("MenuAdImageLink", &ZorvaneXMLReader::MenuAdImageLink);
  r.Field("ExitAdImageUrl", &ZorvaneXMLReader::ExitAdImageUrl);
  r.Field("ExitAdImageLink", &ZorvaneXMLReader::ExitAdImageLink);
  r.Field("MenuAdActive", &ZorvaneXMLReader::MenuAdActive);
  r.Field("AdsActive", &ZorvaneXMLReader::AdsActive);
  r.Field("LC_delay", &ZorvaneXMLReader::LC_delay);
  // The spelling is uneven, LC_delay beside LF_Delay, and has to be copied exactly.
  r.Field("LF_Delay", &ZorvaneXMLReader::LF_Delay);
  r.Field("moreGamesIconsActive", &ZorvaneXMLReader::moreGamesIconsActive);
  r.Field("internalAdsActive", &ZorvaneXMLReader::internalAdsActive);
  r.Field("InternalAdsShowFromXML", &ZorvaneXMLReader::InternalAdsShowFromXML);
  r.Field("OneSignalId", &ZorvaneXMLReader::OneSignalId);
  r.Field("RateLevelNum", &ZorvaneXMLReader::RateLevelNum);
  // The numbers are registered apart from RateLevelNum, their text. Setting one by name leaves the
  // other as it was, so a preset has to give both to keep them in step; the order lists and
  // ShareData work the same way.
  r.Field("RateData", &ZorvaneXMLReader::RateData);
  r.Field("RateDescriptionText", &ZorvaneXMLReader::RateDescriptionText);
  r.Field("AdsOrderValue", &ZorvaneXMLReader::AdsOrderValue);
  r.Field("adsOrderData", &ZorvaneXMLReader::adsOrderData);
  r.Field("RewardedAdsOrderValue", &ZorvaneXMLReader::RewardedAdsOrderValue);
  r.Field("rewardedAdsOrderData", &ZorvaneXMLReader::rewardedAdsOrderData);
  r.Field("internalAdsOrderValue", &ZorvaneXMLReader::internalAdsOrderValue);
  // This list holds int, while the other number lists here hold float.
  r.Field("internalAdsOrderData", &ZorvaneXMLReader::internalAdsOrderData);
  r.Field("ShareLevelNum", &ZorvaneXMLReader::ShareLevelNum);
  r.Field("ShareData", &ZorvaneXMLReader::ShareData);
  r.Field("ShareDescriptionText", &ZorvaneXMLReader::ShareDescriptionText);
  r.Field("showAdFromIndex", &ZorvaneXMLReader::showAdFromIndex);
  r.Field("MoreGamesImgUrl1", &ZorvaneXMLReader::MoreGamesImgUrl1);
  r.Field("MoreGamesImgUrl2", &ZorvaneXMLReader::MoreGamesImgUrl2);
  r.Field("MoreGamesImgLink1", &ZorvaneXMLReader::MoreGamesImgLink1);
  r.Field("MoreGamesImgLink2", &ZorvaneXMLReader::MoreGamesImgLink2);
  r.Field("moreGamesIconUrl_1", &ZorvaneXMLReader::moreGamesIconUrl_1);
  r.Field("moreGamesIconLink_1", &ZorvaneXMLReader::moreGamesIconLink_1);
  r.Field("moreGamesIconUrl_2", &ZorvaneXMLReader::moreGamesIconUrl_2);
  r.Field("moreGamesIconLink_2", &ZorvaneXMLReader::moreGamesIconLink_2);
  r.Field("moreGamesIcon1Sprite", &ZorvaneXMLReader::moreGamesIcon1Sprite);
  r.Field("moreGamescon2Sprite", &ZorvaneXMLReader::moreGamescon2Sprite);
  // GetXmlData has no entry among the operations, so a document cannot be handed in by name; a
  // caller can only start the fetch here.
  r.Op("DownloadXmlFromServer", &ZorvaneXMLReader::DownloadXmlFromServer);
  r.Op("downLoadMenuAdImg", &ZorvaneXMLReader::downLoadMenuAdImg);
  r.Op("downLoadExitAdImg", &ZorvaneXMLReader::downLoadExitAdImg);
  r.Op("downLoad_MoreGames1_Img", &ZorvaneXMLReader::downLoad_MoreGames1_Img);
  r.Op("downLoad_MoreGames2_Img", &ZorvaneXMLReader::downLoad_MoreGames2_Img);
  r.Op("download_MoreGamesIcon_1", &ZorvaneXMLReader::download_MoreGamesIcon_1);
  r.Op("download_MoreGamesIcon_2", &ZorvaneXMLReader::download_MoreGamesIcon_2);
  r.Op("CheckForMenuScene", &ZorvaneXMLReader::CheckForMenuScene);
  r.Op("CheckRateSharePopUp", &ZorvaneXMLReader::CheckRateSharePopUp);
}

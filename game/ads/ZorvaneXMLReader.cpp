// Fetching the document, saving its copy, leaving the loader, and the rate
// and share checks. Reading the values out of it is ConfigDocument's job.
#include "game/ads/ZorvaneXMLReader.h"

#include <filesystem>

#include "game/ads/AdScript.h"
#include "game/ads/ConfigDocument.h"
#include "platform/core/DataFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/core/SceneManager.h"
#include "platform/services/PictureDecoder.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"

ZorvaneXMLReader* ZorvaneXMLReader::mee = nullptr;

namespace {

constexpr int kMenuSceneIndex = 1;
constexpr float kMenuAdHandOver = 1;

// Indexed by the number behind a PictureTarget with no range test, so the order here must follow
// the enum and a new target needs a name.
const char* PictureName(int target) {
  static const char* const names[] = {"downloaded menu advert", "downloaded exit advert", "downloaded more games 1",
                                      "downloaded more games 2", "downloaded icon 1", "downloaded icon 2"};
  return names[target];
}

}  // namespace

// The first live reader keeps the role, and a later one returns before it fetches anything. A
// reader already destroyed does not block its successor.
void ZorvaneXMLReader::Awake() {
  if (mee && mee != this && !mee->IsDestroyed()) {
    tr::Log::Warn("a second configuration reader was created; it fetches nothing");
    return;
  }
  mee = this;
  // Download callbacks hold only a weak pointer to this. Once the reader and its self_ are gone, a
  // late reply finds lock() empty and does nothing. It has to be set before the fetch below.
  self_ = std::make_shared<ZorvaneXMLReader*>(this);
  const tr::AppService* app = tr::Services::Current().app.get();
  // A link supplied by the app service takes precedence over the XMLLink field; an empty one
  // leaves the field in force.
  if (app && !app->configLink.empty()) XMLLink = app->configLink;
  // Settled before the download starts, because the reply joins this name to the data folder and
  // writes there.
  if (!tr::IsWritableDataFileName(gameXmlName)) {
    tr::Log::Error("gameXmlName \"" + gameXmlName + "\" is not a plain file name of its own; the copy is saved as " +
                   kDefaultXmlName);
    gameXmlName = kDefaultXmlName;
  }
  DownloadXmlFromServer();
}

void ZorvaneXMLReader::DownloadXmlFromServer() {
  if (XMLLink.empty()) tr::Log::Error("no address for the configuration document (XMLLink is empty)");
  tr::DownloadService* downloads = tr::Services::Current().downloads.get();
  // Handled as a failed fetch instead of a plain return, so that the move to the menu is still
  // scheduled.
  if (!downloads) {
    GetXmlData(false, {});
    return;
  }
  std::weak_ptr<ZorvaneXMLReader*> self = self_;
  downloads->Fetch(XMLLink, tr::DownloadKind::Document, [self](const tr::DownloadResult& result) {
    if (auto reader = self.lock()) (*reader)->GetXmlData(result.ok, result.body);
  });
}

// An empty result means there is no folder to save in; GetXmlData then skips the write and parses
// the text from memory.
std::string ZorvaneXMLReader::SavedCopyName() const {
  const tr::AppService* app = tr::Services::Current().app.get();
  if (!app || app->dataFolder.empty()) return {};
  return (std::filesystem::path(app->dataFolder) / gameXmlName).string();
}

// Values are applied before the timer is set, because CheckForMenuScene reads MenuAdActive to
// choose how to leave the loader.
void ZorvaneXMLReader::GetXmlData(bool ok, const std::string& text) {
  if (ok) {
    std::string path = SavedCopyName();
    std::string error;
    bool saved = !path.empty() && tr::WriteFileDurably(path, text, error);
    if (!saved) tr::Log::Warn("the configuration copy was not saved (" + error + "); it is read from memory");
    std::unique_ptr<tr::XmlDocument> document = saved ? tr::XmlDocument::LoadFile(path, error)
                                                      : tr::XmlDocument::LoadText(text, error);
    if (!document) tr::Log::Error("the configuration document is malformed, nothing applied: " + error);
    else ConfigDocument(*document).ApplyTo(*this);
  }
  // However the fetch ended, the game leaves the loading page.
  Invoke("CheckForMenuScene", kMenuSceneDelay);
}

void ZorvaneXMLReader::DownloadPicture(const std::string& url, PictureTarget target) {
  tr::DownloadService* downloads = tr::Services::Current().downloads.get();
  if (url.empty() || !downloads) return;
  std::weak_ptr<ZorvaneXMLReader*> self = self_;
  // The address is captured by value, since the reply can come after the caller's string is gone;
  // it is used only in the warning.
  downloads->Fetch(url, tr::DownloadKind::Picture, [self, target, url](const tr::DownloadResult& result) {
    auto reader = self.lock();
    if (!reader || !result.ok) return;
    // Decoding goes into a temporary first, so a picture that fails to decode leaves the library's
    // sprite untouched.
    tr::Sprite decoded("");
    std::string error;
    if (!tr::DecodePicture(result.body, decoded, error)) {
      tr::Log::Warn("picture " + url + " not placed: " + error);
      return;
    }
    tr::Sprite* picture = tr::AssetLibrary::Get().Picture(PictureName(static_cast<int>(target)));
    picture->width = decoded.width;
    picture->height = decoded.height;
    picture->pixels = std::move(decoded.pixels);
    (*reader)->PlacePicture(target, picture);
  });
}

// Advert pictures go straight into the director's images, and without a director or a bound image
// they are not shown. The icons are only stored, because MoreGamesIcon collects them in its own
// Awake.
void ZorvaneXMLReader::PlacePicture(PictureTarget target, const tr::Sprite* picture) {
  AdScript* director = AdScript::_instance;
  tr::Image* image = nullptr;
  switch (target) {
    case PictureTarget::MenuAd: image = director ? director->MenuAdImage : nullptr; break;
    case PictureTarget::ExitAd: image = director ? director->ExitAdImage : nullptr; break;
    case PictureTarget::MoreGames1: image = director ? director->MoreGamesImg1 : nullptr; break;
    case PictureTarget::MoreGames2: image = director ? director->MoreGamesImg2 : nullptr; break;
    case PictureTarget::Icon1: moreGamesIcon1Sprite = picture; return;
    case PictureTarget::Icon2: moreGamescon2Sprite = picture; return;
  }
  if (!image) return;
  image->sprite = picture;
  image->SetColor(tr::Color::White());  // the picture as it came, not the empty frame's tint
}

void ZorvaneXMLReader::downLoadMenuAdImg(std::string url) { DownloadPicture(url, PictureTarget::MenuAd); }
void ZorvaneXMLReader::downLoadExitAdImg(std::string url) { DownloadPicture(url, PictureTarget::ExitAd); }
void ZorvaneXMLReader::downLoad_MoreGames1_Img(std::string url) { DownloadPicture(url, PictureTarget::MoreGames1); }
void ZorvaneXMLReader::downLoad_MoreGames2_Img(std::string url) { DownloadPicture(url, PictureTarget::MoreGames2); }
void ZorvaneXMLReader::download_MoreGamesIcon_1(std::string url) { DownloadPicture(url, PictureTarget::Icon1); }
void ZorvaneXMLReader::download_MoreGamesIcon_2(std::string url) { DownloadPicture(url, PictureTarget::Icon2); }

// GetXmlData reaches this through Invoke by its name, so the string there must change together
// with the method. With no director the menu scene is loaded directly.
void ZorvaneXMLReader::CheckForMenuScene() {
  AdScript* director = AdScript::_instance;
  if (!director) {
    if (tr::SceneManager* scenes = tr::SceneManager::Current()) scenes->LoadScene(kMenuSceneIndex);
    return;
  }
  // Only the value 1 takes the detour through CheckMenuAd; any other number opens the menu at
  // once.
  if (MenuAdActive == 1) director->Invoke("CheckMenuAd", kMenuAdHandOver);
  else director->OpenMenuScene();
}

void ZorvaneXMLReader::CheckRateSharePopUp(int levelNumber) {
  AdScript* director = AdScript::_instance;
  if (!director || !director->InternetRechability()) return;
  auto listed = [levelNumber](const std::vector<float>& levels) {
    // Only the first three entries count: with "5_10_15_20", level 20 is not listed. Shorter and
    // empty lists are fine.
    for (std::size_t i = 0; i < levels.size() && i < 3; ++i) {
      // Whole numbers of this size are exact in a float, so equality works: level 5 matches 5 but
      // not 5.5.
      if (levels[i] == static_cast<float>(levelNumber)) return true;
    }
    return false;
  };
  // The two lists are tested independently, so a level found in both schedules both popups.
  if (listed(RateData)) director->Invoke("ShowRatePopup", 1);
  if (listed(ShareData)) director->Invoke("ShowSharePopup", 1);
}

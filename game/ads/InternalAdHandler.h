#pragma once
// The house-advert popup: each time it is shown it picks one of the game's
// own cross-promotion pictures (in the document's order, or at random
// without repeats within a cycle) and grows in; a tap sends an analytics
// event and opens the advertised game's store page.
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

class InternalAdHandler : public tr::Component {
  TR_COMPONENT(InternalAdHandler)

 public:
  static InternalAdHandler* instance;
  static int internalAdIndex;  // the random mode's picture; the document mode's running fallback

  int currentGameIndex = -1;  // the picture advertising this game itself; -1: none
  tr::Image* internalAd = nullptr;
  std::vector<const tr::Sprite*> internalAdSprites;
  tr::Text* motivationalText = nullptr;
  std::vector<std::string> motivationsTextStr;
  tr::Object* closeBtn = nullptr;
  tr::Object* bg = nullptr;
  std::vector<int> showIndexList;
  int currentXmlIndex = 0;

  // The store pages of the advertised games, by house-advert index (2 and 8 share one).
  static const std::vector<std::string>& StoreLinks();

  void ShowInternalAd();
  void ShowInternalAdFromXml();
  void AdClick();
  void CloseAd();
  // The live popup, or the first one in the scene when none has said so yet.
  static InternalAdHandler* Instance();

  void Awake() override;
  void OnEnable() override;

 private:
  void Present(int index);
  void Animate();
  int PictureCount() const { return static_cast<int>(internalAdSprites.size()); }
};

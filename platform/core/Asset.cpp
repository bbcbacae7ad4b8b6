/*
 * Keeps one list of named assets of all kinds and creates a missing clip or picture when it is
 * first asked for. The list owns each asset through its own pointer, so addresses handed out stay
 * good as it grows.
 */
#include "platform/core/Asset.h"

namespace tr {

AssetLibrary& AssetLibrary::Get() {
  static AssetLibrary library;
  return library;
}

namespace {

template <class T>
T* FindOrCreate(std::vector<std::unique_ptr<Asset>>& assets, const std::string& assetName) {
  for (auto& asset : assets) {
    if (asset->name != assetName) continue;
    // Assets of different kinds may share a name; a match of another kind is passed over.
    if (auto* typed = dynamic_cast<T*>(asset.get())) return typed;
  }
  assets.push_back(std::make_unique<T>(assetName));
  return static_cast<T*>(assets.back().get());
}

}  // namespace

AudioClip* AssetLibrary::Clip(const std::string& clipName) {
  return FindOrCreate<AudioClip>(assets_, clipName);
}

Sprite* AssetLibrary::Picture(const std::string& pictureName) {
  return FindOrCreate<Sprite>(assets_, pictureName);
}

const Asset* AssetLibrary::Find(std::string_view assetName) const {
  for (const auto& asset : assets_) {
    if (asset->name == assetName) return asset.get();
  }
  return nullptr;
}

}  // namespace tr

#pragma once
// The store behind Material::Get and Mesh::Get: one list per asset kind,
// found by name, kept for the whole run.
#include <memory>
#include <string>
#include <vector>

namespace tr {

template <class T>
T& NamedAsset(const std::string& assetName) {
  static std::vector<std::unique_ptr<T>> assets;
  for (auto& asset : assets) {
    if (asset->name == assetName) return *asset;
  }
  assets.push_back(std::make_unique<T>(assetName));
  return *assets.back();
}

}  // namespace tr

#pragma once
// Shared, read-only resources that scene data refers to by name: sound clips,
// pictures, materials and meshes. Assets live for the whole run.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tr {

class Asset {
 public:
  explicit Asset(std::string assetName) : name(std::move(assetName)) {}
  virtual ~Asset() = default;
  std::string name;
};

// A sound clip. Headless runs hold silent placeholders; the audio backend may
// attach samples (mono float at `sampleRate`).
class AudioClip : public Asset {
 public:
  using Asset::Asset;
  float lengthSeconds = 0.5f;
  int sampleRate = 44100;
  std::vector<float> samples;
};

// A picture. Pixels are RGBA8; an empty pixel list draws as its tint only.
class Sprite : public Asset {
 public:
  using Asset::Asset;
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  Color tint = Color::White();
};

// All assets by kind and name. Content builders create them; everything else finds them.
class AssetLibrary {
 public:
  static AssetLibrary& Get();
  AudioClip* Clip(const std::string& clipName);     // created on first request
  Sprite* Picture(const std::string& pictureName);  // created on first request
  const Asset* Find(std::string_view assetName) const;

 private:
  std::vector<std::unique_ptr<Asset>> assets_;
};

}  // namespace tr

#pragma once
// How a surface looks: a colour, optionally a picture (tiled by
// textureScale, shifted by textureOffset), lit by the sun and ambient light unless unlit. A sky
// material instead paints the background as a vertical gradient from
// skyBottom at the horizon to skyTop overhead (and groundColor below it).
#include <string>

#include "platform/core/Asset.h"

namespace tr {

class Material : public Asset {
 public:
  using Asset::Asset;

  Color color = Color::White();
  const Sprite* mainTexture = nullptr;
  Vec2 textureScale{1, 1};
  Vec2 textureOffset;  // added to the tiled coordinates: scrolls the picture
  bool unlit = false;

  bool sky = false;
  Color skyTop{0.22f, 0.42f, 0.78f, 1};
  Color skyBottom{0.70f, 0.82f, 0.94f, 1};
  Color groundColor{0.36f, 0.34f, 0.31f, 1};

  // The material of that name, created (white, lit) on first request; it lives for the whole run.
  static Material& Get(const std::string& materialName);
  // A plain lit material of that colour, shared by everything asking for the same colour.
  static Material& Colored(Color color);
  // A sky material, created or updated with the given gradient.
  static Material& Sky(const std::string& materialName, Color top, Color bottom);
};

}  // namespace tr

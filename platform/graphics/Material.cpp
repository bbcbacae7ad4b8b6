/*
 * Hands out shared materials by name, so asking twice for one name gives the same object.
 */
#include "platform/graphics/Material.h"

#include <cstdio>

#include "platform/graphics/NamedAssets.h"

namespace tr {

Material& Material::Get(const std::string& materialName) { return NamedAsset<Material>(materialName); }

Material& Material::Colored(Color color) {
  char key[48];
  // The key keeps three decimals: reds of 0.5001 and 0.5004 both become 0.500 and share one
  // material.
  std::snprintf(key, sizeof key, "colour %.3f %.3f %.3f %.3f", color.r, color.g, color.b, color.a);
  Material& material = Get(key);
  material.color = color;
  return material;
}

Material& Material::Sky(const std::string& materialName, Color top, Color bottom) {
  Material& material = Get(materialName);
  material.sky = true;
  material.unlit = true;
  material.skyTop = top;
  material.skyBottom = bottom;
  return material;
}

}  // namespace tr

/*
 * Makes the building pieces of a course: holders turned along the line, boxes set in a holder's
 * frame, and small pictures computed pixel by pixel. A box's offset is local to its parent, so a
 * holder has to be placed first for its blocks to follow the line.
 */
#include "content/level/CourseBlocks.h"

#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/physics/Colliders.h"

namespace content {

tr::Object* Holder(tr::World& world, tr::Object& parent, const std::string& name, const LineSample& at) {
  tr::Object* holder = world.CreateObject(name, &parent);
  holder->transform.SetPositionAndRotation(at.position, at.Rotation());
  return holder;
}

// The drawn box is a scaled child, so the collider keeps the holder's unit scale.
tr::Object* Block(tr::World& world, tr::Object& parent, const std::string& name, const BlockShape& shape) {
  tr::Object* block = world.CreateObject(name, &parent);
  block->transform.SetLocalPosition(shape.offset);
  if (shape.solid) block->AddComponent<tr::BoxCollider>()->size = shape.size;
  tr::Object* look = world.CreateObject(name + "Mesh", block);
  look->transform.SetLocalScale(shape.size);
  look->AddComponent<tr::MeshRenderer>(&tr::UnitBox(), &tr::Material::Colored(shape.colour));
  return block;
}

const tr::Sprite* Pattern(const std::string& name, const PixelRule& pixel) {
  constexpr int kSide = 16;
  tr::Sprite* picture = tr::AssetLibrary::Get().Picture(name);
  // A picture that already has pixels is returned as it is, so a second rule under the same name
  // has no effect.
  if (!picture->pixels.empty()) return picture;
  picture->width = picture->height = kSide;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::array<unsigned char, 4> rgba = pixel(x, y);
      // Rows follow one another from y = 0, four bytes a pixel: pixel (3, 2) starts at byte 4 * (2
      // * 16 + 3) = 140.
      picture->pixels.insert(picture->pixels.end(), rgba.begin(), rgba.end());
    }
  }
  return picture;
}

}  // namespace content

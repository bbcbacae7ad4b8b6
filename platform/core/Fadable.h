#pragma once
// Anything with an opacity that fades: images, texts and canvas groups.
// Alpha tweens and cross-fades find it on an object without knowing the widget kind.
namespace tr {

class Fadable {
 public:
  virtual ~Fadable() = default;
  virtual float Opacity() const = 0;
  virtual void SetOpacity(float value) = 0;  // clamped to 0..1
};

}  // namespace tr

#pragma once
// A save point's floating marker as a fadable thing: the renderer draws
// meshes opaque, so fading shrinks the marker's sign away instead.
#include "platform/core/Component.h"
#include "platform/core/Fadable.h"
#include "platform/core/Register.h"

namespace content {

class CourseMarker : public tr::Component, public tr::Fadable {
  TR_COMPONENT(CourseMarker)

 public:
  tr::Object* sign = nullptr;     // scaled with the opacity
  tr::Vec3 fullScale{1, 1, 1};

  float Opacity() const override { return opacity_; }
  void SetOpacity(float value) override;

 private:
  float opacity_ = 1;
};

}  // namespace content

#include "content/DrivingControls.h"

#include "platform/core/World.h"

namespace content {

void BuildDrivingControls(tr::World&, tr::Object&) {}

}  // namespace content

#pragma once
// Matrix helpers the renderer needs beyond the engine's maths: the normal
// matrix, a transform's largest scale (for bounding spheres) and a general
// inverse (for turning screen points back into view rays).
#include "platform/core/Math.h"

namespace tr {

// The inverse transpose of the upper 3x3, column-major, so normals stay square to surfaces under uneven scale.
void NormalMatrix(const Mat4& model, float out[9]);
float LargestScale(const Mat4& m);
Mat4 Inverse(const Mat4& m);

}  // namespace tr

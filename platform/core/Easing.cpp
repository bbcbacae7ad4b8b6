#include "platform/core/Easing.h"
namespace tr {
float Evaluate(Ease, float t) { return t; }
}

#include "platform/script/ScriptPath.h"

namespace tr {

std::string ScriptPath::Prefix(size_t count) const {
  std::string out = className;
  for (size_t i = 0; i < count && i < steps.size(); ++i) {
    // Appended piece by piece: GCC 12 at -O3 flags `"[" + text` with a false -Wrestrict.
    if (steps[i].IsIndex()) {
      out += '[';
      out += std::to_string(steps[i].index);
      out += ']';
    } else {
      out += '.';
      out += steps[i].name;
    }
  }
  return out;
}

std::string ScriptPath::ToString() const { return Prefix(steps.size()); }

}  // namespace tr

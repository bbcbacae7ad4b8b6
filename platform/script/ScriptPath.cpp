#include "platform/script/ScriptPath.h"

namespace tr {

std::string ScriptPath::Prefix(size_t count) const {
  std::string out = className;
  for (size_t i = 0; i < count && i < steps.size(); ++i) {
    if (steps[i].IsIndex()) out += "[" + std::to_string(steps[i].index) + "]";
    else out += "." + steps[i].name;
  }
  return out;
}

std::string ScriptPath::ToString() const { return Prefix(steps.size()); }

}  // namespace tr

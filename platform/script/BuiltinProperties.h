#pragma once
// The properties a path step may name on any object (or on the object of a
// component) besides registered fields: active, name, tag, position,
// localPosition, eulerAngles, localScale, and the widget properties text,
// color, fillAmount, value, alpha and interactable, which read the first
// component of the object that registers a field of that name (the widget's
// own setter runs on writes, so a slider's change handlers fire).
//
// Reading `active` tells active in hierarchy; writing it sets active-self.
// Euler angles read back in 0..360.
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/PathRef.h"

namespace tr {

class Object;

bool IsBuiltinProperty(std::string_view name);
// The type a built-in reads, when it does not depend on the widget.
std::optional<FieldType> BuiltinPropertyType(std::string_view name);
std::string DescribeBuiltinProperties();

// Throws CheckFailure when the name is no built-in, or no widget of the object has it.
PathRef ObjectProperty(Object& object, std::string_view name, const std::string& text);

}  // namespace tr

#pragma once
// How a script compares what it found with what it expected. Numbers compare
// as numbers within a tolerance (per component for vectors and colours); a
// text never equals a number; a reference to an object, a component or an
// asset equals the text of its name (a component goes by its object's). Ordering treats values equal within the tolerance as
// equal, so `<=` is `<` or `==` and the six operators stay consistent.
#include <string>
#include <string_view>

#include "platform/core/Reflect.h"
#include "platform/core/Value.h"

namespace tr {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

inline constexpr double kDefaultTolerance = 1e-4;

std::string_view OpText(CompareOp op);
bool ValuesEqual(const Value& found, const Value& expected, double tolerance);
// Throws CheckFailure when the two cannot be ordered (vectors, mixed kinds).
bool Compare(const Value& found, CompareOp op, const Value& expected, double tolerance);
// An event's arguments begin with `prefix`.
bool ArgsBeginWith(const ValueList& args, const ValueList& prefix, double tolerance);

// A value read through a field of this type, in a message: enumerations show their name too.
std::string DescribeFound(const Value& value, const FieldType* type);
// The expected value in the field's own terms: an enumeration name becomes its number.
// Throws CheckFailure when the name is not one of the enumeration's.
Value InTermsOf(const Value& expected, const FieldType* type);

}  // namespace tr

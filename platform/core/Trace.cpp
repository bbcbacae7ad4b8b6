/*
 * Records events in memory and, when a sink is set, writes each as one line of JSON. Emit stamps
 * an event from the two source callbacks, ToJson turns it into text, and the helpers append to one
 * shared string, recursing for nested lists.
 */
#include "platform/core/Trace.h"

#include <ostream>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tr {

Trace& Trace::Shared() {
  static Trace trace;
  return trace;
}

void Trace::Emit(std::string_view kind, ValueList args) {
  // A source that is not set gives 0, so events can be emitted before a session clock exists.
  TraceEvent event{frameSource ? frameSource() : 0, timeSource ? timeSource() : 0.0,
                   std::string(kind), std::move(args)};
  // Written before the event is moved into the list, and flushed so the sink does not hold lines
  // back in its buffer.
  if (sink) *sink << ToJson(event) << '\n' << std::flush;
  events_.push_back(std::move(event));
}

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // Unsigned, because bytes of 0x80 and above would be negative in a signed char and pass for
  // control characters below; as it is, UTF-8 text goes through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char hex[] = "0123456789abcdef";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void AppendJsonValue(std::string& out, const Value& v);

void AppendNumbers(std::string& out, std::initializer_list<float> numbers) {
  out += '[';
  bool first = true;
  for (float n : numbers) {
    if (!first) out += ',';
    first = false;
    out += FormatNumber(n);
  }
  out += ']';
}

void AppendJsonValue(std::string& out, const Value& v) {
  if (v.Is<std::monostate>()) out += "null";
  else if (v.Is<bool>()) out += v.As<bool>() ? "true" : "false";
  else if (v.Is<std::int64_t>()) out += std::to_string(v.As<std::int64_t>());
  else if (v.Is<double>()) out += FormatNumber(v.As<double>());
  else if (v.Is<std::string>()) AppendJsonString(out, v.As<std::string>());
  else if (v.Is<Vec3>()) AppendNumbers(out, {v.As<Vec3>().x, v.As<Vec3>().y, v.As<Vec3>().z});
  else if (v.Is<Color>()) {
    Color c = v.As<Color>();
    AppendNumbers(out, {c.r, c.g, c.b, c.a});
  } else if (v.Is<Object*>()) {
    // Pointers are written as names, read at this moment, and null ones as JSON null. A component
    // gives its object's name, so two components of one object look alike in the trace.
    if (v.As<Object*>()) AppendJsonString(out, v.As<Object*>()->name);
    else out += "null";
  } else if (v.Is<Component*>()) {
    if (v.As<Component*>()) AppendJsonString(out, v.As<Component*>()->gameObject().name);
    else out += "null";
  } else if (v.Is<const Asset*>()) {
    if (v.As<const Asset*>()) AppendJsonString(out, v.As<const Asset*>()->name);
    else out += "null";
  } else {
    // Whatever matched no branch above is taken to be a list, so a type newly added to Value needs
    // its own branch before this one.
    out += '[';
    const ValueList& list = v.As<ValueList>();
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      AppendJsonValue(out, list[i]);
    }
    out += ']';
  }
}

}  // namespace

std::string Trace::ToJson(const TraceEvent& event) {
  std::string out = "{\"frame\":" + std::to_string(event.frame) + ",\"time\":" + FormatNumber(event.time) +
                    ",\"kind\":";
  AppendJsonString(out, event.kind);
  out += ",\"args\":[";
  for (size_t i = 0; i < event.args.size(); ++i) {
    if (i) out += ',';
    AppendJsonValue(out, event.args[i]);
  }
  out += "]}";
  return out;
}

}  // namespace tr

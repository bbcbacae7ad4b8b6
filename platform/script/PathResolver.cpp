/*
 * Walks a script path from its class to the place it names, making one PathRef per step. FirstStep
 * picks a static field, a field of the live instance or a property of its object; Step then reads
 * the value reached so far to decide what the next name or index means. Refs to list elements and
 * to parts of vectors and colours hold a copy of the ref before them, so a write reads the
 * enclosing value, changes it and sets it back, outwards to the field.
 */
#include "platform/script/PathResolver.h"

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/script/BuiltinProperties.h"
#include "platform/script/ScriptError.h"

namespace tr {

namespace {

const ClassInfo& FindClass(const std::string& name) {
  const ClassInfo* type = ClassRegistry::Get().Find(name);
  if (!type) throw CheckFailure("a registered class", "\"" + name + "\"");
  return *type;
}

// Neither it nor any object above it waits to be destroyed at the end of the frame.
bool InLiveSubtree(const Object& object) {
  for (const Object* o = &object; o; o = o->parent()) {
    if (o->IsDestroyed()) return false;
  }
  return true;
}

// Joins the object names for a message: components on A and B give "A", "B" with the quotes
// included.
std::string Names(const std::vector<Component*>& components) {
  std::string out;
  for (const Component* c : components) out += (out.empty() ? "\"" : ", \"") + c->gameObject().name + "\"";
  return out;
}

// Only the upper end is tested, so callers must not pass a negative index. With three items, 2 is
// the last index accepted and 3 throws.
Value ElementAt(const PathRef& list, int index) {
  Value all = list.Get();
  const ValueList& items = all.As<ValueList>();
  if (index >= static_cast<int>(items.size())) {
    throw CheckFailure("an index below " + std::to_string(items.size()) + " in " + list.text,
                       "[" + std::to_string(index) + "]");
  }
  return items[index];
}

PathRef ListElement(const PathRef& list, int index, const std::string& text) {
  ElementAt(list, index);  // out of range fails at this line, not at a later read
  PathRef ref;
  ref.text = text;
  if (list.type && list.type->element) ref.type = *list.type->element;
  ref.get = [list, index] { return ElementAt(list, index); };
  // The bounds are tested again because the list may have shrunk since the path was resolved. The
  // list is then copied, changed and set as a whole: writing 5 to index 1 of [1, 2, 3] sets [1, 5,
  // 3]. Without a known element type the value goes in unconverted.
  ref.set = [list, index, text, element = ref.type](const Value& v) {
    ElementAt(list, index);
    ValueList items = list.Get().As<ValueList>();
    items[index] = element ? CoerceFor(*element, v, text) : v;
    list.Set(Value(std::move(items)));
  };
  return ref;
}

// x, y, z of a vector or r, g, b, a of a colour, written back through the whole value.
template <class T>
PathRef Part(const PathRef& whole, float T::*member, const std::string& text) {
  PathRef ref;
  ref.text = text;
  ref.type = FieldType::Of(FieldKind::Float);
  ref.get = [whole, member] { return Value(whole.Get().As<T>().*member); };
  // The whole value is read at the time of the write, so the other parts keep their current
  // numbers: writing 2 to y of (1, 5, 3) sets (1, 2, 3). The kind is tested first, since nothing
  // else here converts a text to a number.
  ref.set = [whole, member, text](const Value& v) {
    if (!v.IsNumber()) throw CheckFailure("a number for " + text, v.KindName() + " " + v.ToString());
    T value = whole.Get().As<T>();
    value.*member = static_cast<float>(v.AsNumber());
    whole.Set(Value(value));
  };
  return ref;
}

PathRef NamedStep(const PathRef& from, const Value& current, const std::string& name, const std::string& text) {
  if (current.Is<ValueList>() && name == "count") {
    return ReadOnlyRef(Value(static_cast<std::int64_t>(current.As<ValueList>().size())), text);
  }
  if (current.Is<Vec3>()) {
    if (name == "x") return Part(from, &Vec3::x, text);
    if (name == "y") return Part(from, &Vec3::y, text);
    if (name == "z") return Part(from, &Vec3::z, text);
  }
  if (current.Is<Color>()) {
    if (name == "r") return Part(from, &Color::r, text);
    if (name == "g") return Part(from, &Color::g, text);
    if (name == "b") return Part(from, &Color::b, text);
    if (name == "a") return Part(from, &Color::a, text);
  }
  if (current.Is<Component*>() || current.Is<Object*>()) {
    // This has to come before the dereferences below. The message names the step that was null,
    // not the one being looked up on it.
    if (current.IsNull()) throw CheckFailure(from.text + " to refer to something", "null");
    if (current.Is<Component*>()) {
      Component& component = *current.As<Component*>();
      if (const FieldInfo* field = component.Class().FindField(name)) {
        // A static field reached through an instance is still read and written class-wide, not on
        // this component.
        return field->isStatic ? StaticFieldRef(*field, text) : FieldRef(component, *field, text);
      }
      return ObjectProperty(component.gameObject(), name, text);
    }
    return ObjectProperty(*current.As<Object*>(), name, text);
  }
  // Names that fit none of the cases end here, such as "w" on a vector or a name other than
  // "count" on a list.
  throw CheckFailure("something with \"" + name + "\" at " + from.text, current.KindName() + " " + current.ToString());
}

PathRef Step(const PathRef& from, const PathStep& step, const std::string& text) {
  Value current = from.Get();
  if (!step.IsIndex()) return NamedStep(from, current, step.name, text);
  if (!current.Is<ValueList>()) {
    throw CheckFailure("a list at " + from.text, current.KindName() + " " + current.ToString());
  }
  return ListElement(from, step.index, text);
}

PathRef FirstStep(const ClassInfo& type, const ScriptPath& path, const World& world) {
  std::string text = path.Prefix(1);
  const std::string& name = path.steps.front().name;
  const FieldInfo* field = type.FindField(name);
  // Static fields are settled before LiveInstance is called, so they can be used when the class
  // has no live component or several, where LiveInstance would throw.
  if (field && field->isStatic) return StaticFieldRef(*field, text);
  Component& live = LiveInstance(type, world);
  if (field) return FieldRef(live, *field, text);
  return ObjectProperty(live.gameObject(), name, text);
}

}  // namespace

Component& LiveInstance(const ClassInfo& type, const World& world) {
  if (type.getLive) {
    // A reference to a component that is destroyed, or whose object is, gets ignored, and the
    // search below decides instead.
    if (Component* live = type.getLive(); live && !live->IsDestroyed() && !live->gameObject().IsDestroyed()) {
      return *live;
    }
  }
  // Straight from the class index: the list is only built to name them when there are several.
  Component* only = nullptr;
  size_t count = 0;
  for (Component* c : world.AllOfClass(type)) {
    if (c->IsDestroyed() || !InLiveSubtree(c->gameObject())) continue;
    // Counting goes on after the first hit because a second one must be reported as ambiguous, not
    // silently passed over.
    if (++count == 1) only = c;
  }
  if (count == 0) throw CheckFailure("a live " + type.name, "none");
  if (count > 1) {
    std::vector<Component*> live;
    world.ComponentsOfClass(type, live, true);
    std::erase_if(live, [](const Component* c) { return c->IsDestroyed() || c->gameObject().IsDestroyed(); });
    throw CheckFailure("one live " + type.name, std::to_string(live.size()) + " (on " + Names(live) + ")");
  }
  return *only;
}

PathRef ResolvePath(const ScriptPath& path, const World& world) {
  const ClassInfo& type = FindClass(path.className);
  // A class name alone gives the live component itself, which can be read but not written.
  if (path.steps.empty()) return ReadOnlyRef(Value(&LiveInstance(type, world)), path.className);
  if (path.steps.front().IsIndex()) throw CheckFailure("a field after " + path.className, "an index");
  PathRef ref = FirstStep(type, path, world);
  // Prefix(i + 1) is the path up to and including this step, so a failure further on can say how
  // far the path got.
  for (size_t i = 1; i < path.steps.size(); ++i) ref = Step(ref, path.steps[i], path.Prefix(i + 1));
  return ref;
}

Object& ResolveObject(const ScriptPath& path, const World& world) {
  PathRef ref = ResolvePath(path, world);
  Value value = ref.Get();
  // The pointers are tested as well as the kinds, so a null reference falls through to the failure
  // below instead of being dereferenced.
  if (value.Is<Component*>() && value.As<Component*>()) return value.As<Component*>()->gameObject();
  if (value.Is<Object*>() && value.As<Object*>()) return *value.As<Object*>();
  throw CheckFailure(path.ToString() + " to refer to an object", value.KindName() + " " + value.ToString());
}

}  // namespace tr

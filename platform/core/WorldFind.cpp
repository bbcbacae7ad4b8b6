// The world's finds: by name, by tag and by class, from the indexes where
// there are any.
#include <algorithm>

#include "platform/core/World.h"

namespace tr {

namespace {

bool Findable(const Object& o) { return !o.IsDestroyed() && o.activeInHierarchy(); }

// An object whose own or an ancestor's destroy is pending no longer counts.
bool InLiveSubtree(const Object& object) {
  for (const Object* o = &object; o; o = o->parent()) {
    if (o->IsDestroyed()) return false;
  }
  return true;
}

size_t IndexIn(const std::vector<Object*>& list, const Object* item) {
  return static_cast<size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

// Depth-first scene position: root index, child indices down to the object, then the component's own index.
std::vector<size_t> ScenePosition(const Component& c, const std::vector<Object*>& roots) {
  std::vector<size_t> path;
  const Object& owner = c.gameObject();
  const auto& own = owner.components();
  path.push_back(static_cast<size_t>(
      std::find_if(own.begin(), own.end(), [&c](const auto& p) { return p.get() == &c; }) - own.begin()));
  const Object* o = &owner;
  for (; o->parent(); o = o->parent()) path.push_back(IndexIn(o->parent()->children(), o));
  path.push_back(IndexIn(roots, o));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

Object* World::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (Findable(*o) && o->name == name) return o.get();
  }
  return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
  if (tag == kUntagged) {
    for (const auto& o : objects_) {
      if (Findable(*o) && o->tag == tag) return o.get();
    }
    return nullptr;
  }
  if (const std::vector<Object*>* tagged = index_.Tagged(tag)) {
    for (Object* o : *tagged) {
      if (Findable(*o)) return o;
    }
  }
  return nullptr;
}

void World::FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const {
  if (tag == kUntagged) {
    for (const auto& o : objects_) {
      if (Findable(*o) && o->tag == tag) out.push_back(o.get());
    }
    return;
  }
  if (const std::vector<Object*>* tagged = index_.Tagged(tag)) {
    for (Object* o : *tagged) {
      if (Findable(*o)) out.push_back(o);
    }
  }
}

const std::vector<Component*>& World::AllOfClass(const ClassInfo& type) const {
  static const std::vector<Component*> none;
  const std::vector<Component*>* list = index_.OfClass(type);
  return list ? *list : none;
}

void World::ComponentsOfClass(const ClassInfo& type, std::vector<Component*>& out, bool includeInactive) const {
  size_t first = out.size();
  for (Component* c : AllOfClass(type)) {
    const Object& o = c->gameObject();
    if (c->IsDestroyed() || (!includeInactive && !o.activeInHierarchy()) || !InLiveSubtree(o)) continue;
    out.push_back(c);
  }
  if (out.size() - first < 2) return;
  std::vector<std::pair<std::vector<size_t>, Component*>> placed;
  for (size_t i = first; i < out.size(); ++i) placed.emplace_back(ScenePosition(*out[i], roots_), out[i]);
  std::sort(placed.begin(), placed.end());
  for (size_t i = 0; i < placed.size(); ++i) out[first + i] = placed[i].second;
}

}  // namespace tr

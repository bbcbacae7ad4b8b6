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

size_t IndexOn(const Component& c) {
  const auto& own = c.gameObject().components();
  return static_cast<size_t>(std::find_if(own.begin(), own.end(), [&c](const auto& p) { return p.get() == &c; }) -
                             own.begin());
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
  NumberInSceneOrder();
  // In place and without allocating: the renderer asks for its lists every frame.
  std::sort(out.begin() + static_cast<long>(first), out.end(), [](const Component* a, const Component* b) {
    const Object& oa = a->gameObject();
    const Object& ob = b->gameObject();
    if (&oa != &ob) return oa.sceneOrder_ < ob.sceneOrder_;
    return IndexOn(*a) < IndexOn(*b);
  });
}

// Depth first from the roots, numbered again only after the scene changed.
void World::NumberInSceneOrder() const {
  if (numberedVersion_ == structureVersion_) return;
  numberedVersion_ = structureVersion_;
  std::uint32_t next = 0;
  auto number = [&next](auto& self, Object& o) -> void {
    o.sceneOrder_ = next++;
    for (Object* child : o.children_) self(self, *child);
  };
  for (Object* root : roots_) number(number, *root);
}

}  // namespace tr

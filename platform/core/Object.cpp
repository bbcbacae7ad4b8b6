/*
 * Carries out changes to a scene object's tag, activation, parent and components, and reports them
 * to its World. SetActive and SetParent both push activation down the subtree through
 * UpdateActiveInHierarchy, which gathers the objects that flipped in a list borrowed from the
 * World. The World gets that list only after the whole subtree is up to date. Component lookups by
 * C++ type are cached in a few slots that lapse when the World's structure version changes.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <ostream>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace tr {

ObjectTag& ObjectTag::operator=(std::string value) {
  if (value == value_) return *this;
  std::string old = std::move(value_);
  value_ = std::move(value);
  // The new text is already stored, so the World needs the old one passed in. An object already
  // destroyed changes its text without a report.
  if (!owner_->destroyed_) owner_->world().OnTagChanged(*owner_, old);
  return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) { return out << tag.value_; }

Object::Object(World& world, std::string objectName, std::uint64_t objectId)
    : name(std::move(objectName)), world_(&world), id_(objectId) {}

Object::~Object() = default;

void Object::SetLayer(int value) {
  if (value < 0 || value > 31) {
    Log::Error("layer " + std::to_string(value) + " refused for " + name + ": layers are 0..31");
    return;
  }
  layer_ = value;
}

void Object::SetActive(bool value) {
  if (activeSelf_ == value || IsDestroyed()) return;
  activeSelf_ = value;
  std::vector<Object*> changed = world_->TakeChangeList();
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, changed);
  world_->OnActivationChanged(changed);
  world_->GiveBackChangeList(std::move(changed));
}

void Object::UpdateActiveInHierarchy(bool parentActive, std::vector<Object*>& changed) {
  bool nowActive = parentActive && activeSelf_;
  // Descendants depend on this object only through its activeInHierarchy_, so an unchanged value
  // ends the descent. A child switched off by itself stays inactive when its parent wakes, and its
  // subtree is skipped.
  if (nowActive == activeInHierarchy_) return;
  // Built while still inactive, so the activation below finds it all in place.
  if (nowActive && deferred_) world_->RunDeferredBuild(*this);
  activeInHierarchy_ = nowActive;
  changed.push_back(this);
  for (Object* child : children_) child->UpdateActiveInHierarchy(nowActive, changed);
}

void Object::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  transform.MarkChanged();  // its world pose is now its local one
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("cannot parent " + name + " below its own descendant " + newParent->name);
    return;
  }
  // Read before detaching, since afterwards the local values would be taken against another
  // parent.
  Vec3 worldPosition = transform.position();
  Quat worldRotation = transform.rotation();
  Vec3 worldScale = transform.lossyScale();
  Object* oldParent = parent_;
  DetachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  world_->OnRootsChanged(*this, oldParent);
  if (worldPositionStays) {
    transform.SetPositionAndRotation(worldPosition, worldRotation);
    Vec3 parentScale = newParent ? newParent->transform.lossyScale() : Vec3::One();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5; a parent axis scaled to
    // zero can't be divided out, so the world value is kept.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    transform.SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                             safeDiv(worldScale.z, parentScale.z)});
  } else {
    transform.MarkChanged();
  }
  // Activation comes last so that the hooks it runs see the new parent and the final pose.
  std::vector<Object*> changed = world_->TakeChangeList();
  UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true, changed);
  world_->OnActivationChanged(changed);
  world_->GiveBackChangeList(std::move(changed));
}

// Takes the first live child of each name and never backtracks: if the first "a" has no "b", a
// second "a" isn't tried. An empty path returns this object, and a trailing slash is ignored.
Object* Object::Find(std::string_view path) const {
  const Object* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* child : current->children_) {
      if (!child->IsDestroyed() && child->name == step) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before the World hears of it. The component must not
  // be null.
  raw->object_ = this;
  components_.push_back(std::move(component));
  world_->OnComponentAdded(*raw);
  return raw;
}

// A search that found nothing is remembered too, so true can come with a null found; callers must
// test the return value, not the pointer.
bool Object::Remembered(const void* type, void*& found) const {
  std::uint64_t version = world_->structureVersion();
  for (const FoundComponent& slot : found_) {
    if (slot.type == type && slot.version == version) {
      found = slot.found;
      return true;
    }
  }
  return false;
}

void Object::Remember(const void* type, void* found) const {
  found_[nextFound_] = {type, found, world_->structureVersion()};
  // Slots are reused in turn, 3 being followed by 0, so a fifth entry overwrites the oldest.
  nextFound_ = static_cast<std::uint8_t>((nextFound_ + 1) % kFoundSlots);
}

Component* Object::GetComponent(const ClassInfo& type) const {
  for (const auto& c : components_) {
    if (!c->IsDestroyed() && c->Class().IsA(type)) return c.get();
  }
  return nullptr;
}

}  // namespace tr

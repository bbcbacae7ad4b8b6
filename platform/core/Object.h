#pragma once
// A scene object: name, tag, layer, activation, hierarchy and components.
// Objects belong to the World; they are destroyed at the end of a frame or
// when their scene unloads.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace tr {

class World;
class Object;

// An object's tag. It reads and compares like a string; assigning it keeps
// the world's tag index current, so finds by tag never walk the scene.
class ObjectTag {
 public:
  explicit ObjectTag(Object& owner) : owner_(&owner) {}
  ObjectTag(const ObjectTag&) = delete;
  ObjectTag& operator=(const ObjectTag& other) { return *this = other.value_; }
  ObjectTag& operator=(std::string value);
  operator const std::string&() const { return value_; }
  const std::string& str() const { return value_; }
  bool empty() const { return value_.empty(); }
  friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag);

 private:
  Object* owner_;
  std::string value_ = "Untagged";
};

class Object {
 public:
  Object(World& world, std::string objectName, std::uint64_t objectId);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  std::string name;
  ObjectTag tag{*this};
  Transform transform{*this};

  int layer() const { return layer_; }
  void SetLayer(int value);  // 0..31; other values are refused with a log line
  std::uint64_t id() const { return id_; }
  // Where the object stands among the world's objects (earlier first).
  std::uint64_t creationOrder() const { return order_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs created and enabled hooks at once for everything that becomes active.
  void SetActive(bool value);
  bool IsDestroyed() const { return destroyPending_ || destroyed_; }
  bool survivesSceneLoad() const { return survivesLoad_; }
  // Content still to be built below it, the first time it is active in hierarchy.
  bool HasDeferredBuild() const { return deferred_ != nullptr; }

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // Re-parenting keeps the world pose unless told otherwise.
  void SetParent(Object* newParent, bool worldPositionStays = true);
  // A "a/b/c" path below this object; inactive children are found too.
  Object* Find(std::string_view path) const;
  bool IsChildOf(const Object& ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  Component* GetComponent(const ClassInfo& type) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class ObjectTag;
  struct DeferredBuild {
    std::function<void(Object&)> build;
    std::uint64_t firstOrder = 0;  // creation order reserved for what it builds
    std::uint64_t endOrder = 0;
    size_t childSlot = 0;          // where its new children go among this object's children
  };
  void UpdateActiveInHierarchy(bool parentActive, std::vector<Object*>& changed);
  void DetachFromParent();
  // What GetComponent<T> found last, per T, until the world's structure next
  // changes (a component added or destroyed anywhere): hot code asks the
  // same objects for the same components every step.
  struct FoundComponent {
    const void* type = nullptr;
    void* found = nullptr;
    std::uint64_t version = 0;
  };
  static constexpr size_t kFoundSlots = 4;
  template <class T> static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  bool Remembered(const void* type, void*& found) const;
  void Remember(const void* type, void* found) const;

  World* world_;
  std::uint64_t id_;
  std::uint64_t order_ = 0;
  mutable std::uint32_t sceneOrder_ = 0;  // depth-first position, numbered by the world when it sorts
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool survivesLoad_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<DeferredBuild> deferred_;
  mutable FoundComponent found_[kFoundSlots];
  mutable std::uint8_t nextFound_ = 0;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AddComponent(std::move(component));
  return raw;
}

template <class T>
T* Object::GetComponent() const {
  void* remembered = nullptr;
  if (Remembered(TypeKey<T>(), remembered)) return static_cast<T*>(remembered);
  T* typed = nullptr;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if ((typed = dynamic_cast<T*>(c.get()))) break;
  }
  Remember(TypeKey<T>(), typed);
  return typed;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Object* child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
  }
  for (Object* child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace tr

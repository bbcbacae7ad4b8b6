#pragma once
// Every live object of the loaded scene and of the survivors, and the
// component lifecycle: created, enabled, first frame, per-step hooks,
// disabled, destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace tr {

// A field value applied to every component of a class when it is created,
// before its first hook (scene data presets and scripted scene-set lines).
struct FieldPreset {
  std::string className;
  std::string fieldName;
  Value value;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Object* CreateObject(std::string name, Object* parent = nullptr);
  void Destroy(Object* object);        // at the end of the frame
  void Destroy(Component* component);  // at the end of the frame
  void MarkSurvivesLoad(Object* object);

  // Finds by name or tag consider active objects only.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
  // Every live component of a class (or derived), in scene order (depth first from the roots).
  void ComponentsOfClass(const ClassInfo& type, std::vector<Component*>& out, bool includeInactive) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  const std::vector<Object*>& Roots() const { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }

  // While a build is open, the hooks of what it adds wait: a scene or a prefab
  // is put together first, then everything active gets created and enabled in
  // creation order. Objects that were live before keep reacting at once.
  void BeginBuild();
  void EndBuild();
  bool IsBuilding() const { return buildDepth_ > 0; }

  void AddPreset(FieldPreset preset);
  void ClearPresets() { presets_.clear(); }

  // Frame loop steps.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroyed();
  // Tells every running component that the app went to the background or came back.
  void BroadcastApplicationPause(bool paused);
  // Destroys every object that does not survive scene loads, at once.
  void UnloadScene();
  void DestroyEverything();

  // Told when an object leaves active hierarchy or a component is destroyed
  // (the scheduler stops routines, tweens drop their targets, physics removes bodies).
  std::function<void(Object&)> onObjectDeactivated;
  std::function<void(Component&)> onComponentDestroyed;
  std::function<void(Object&)> onObjectDestroyed;

  // Internal notifications from Object and Component.
  void OnComponentAdded(Component& component);
  void OnActivationChanged(const std::vector<Object*>& changed);
  void OnComponentEnabledChanged(Component& component);
  void OnRootsChanged(Object& object, Object* oldParent);

 private:
  void Activate(Object& object);
  void Deactivate(Object& object);
  void Awaken(Component& component);
  void ApplyPresets(Component& component);
  void StartIfDue(Component& component);
  template <class Hook> void RunPhase(Hook hook);
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void CollectSceneOrder(Object& object, const ClassInfo& type, std::vector<Component*>& out,
                         bool includeInactive) const;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;      // creation order: the order hooks run in
  std::vector<Component*> pendingStart_;
  std::vector<Component*> builtInScope_;    // created while a build was open
  std::vector<Object*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<FieldPreset> presets_;
  std::uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  bool componentsDirty_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_) {
    if (c->IsDestroyed()) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* typed = dynamic_cast<T*>(c)) return typed;
  }
  return nullptr;
}

// The world of the running engine.
World& CurrentWorld();
void SetCurrentWorld(World* world);

}  // namespace tr

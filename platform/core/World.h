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
#include "platform/core/WorldIndex.h"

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

  // Finds by name or tag consider active objects only; tags are indexed, names walk the objects.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<Object*>& out) const;
  // Every live component of a class (or derived), in scene order (depth first from the roots).
  void ComponentsOfClass(const ClassInfo& type, std::vector<Component*>& out, bool includeInactive) const;
  // The same in creation order, straight from the class index (destroys of this frame included).
  const std::vector<Component*>& AllOfClass(const ClassInfo& type) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  const std::vector<Object*>& Roots() const { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }
  size_t ComponentCount() const { return components_.size(); }
  size_t RunningCount() const { return index_.Running().size(); }
  // Moves on whenever something a cached lookup could depend on changes: an
  // object or component added or destroyed, an activation, an enable or a tag.
  std::uint64_t structureVersion() const { return structureVersion_; }

  // Content of `root` that can wait until it is first active in hierarchy (a
  // level's course below its inactive level root): `build` runs then, while
  // `root` still reads inactive, before any hook of that activation, so the
  // activation finds everything in place. What it creates takes the place in
  // creation order, and among root's children, it would have had if built
  // here and now: hooks run in the same order either way. Runs at once when
  // `root` is already active.
  void BuildOnFirstActivation(Object& root, std::function<void(Object&)> build);
  // Runs a pending build of `root` now (tools and tests that inspect content).
  void BuildDeferredNow(Object& root);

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
  void OnTagChanged(Object& object, std::string_view oldTag);
  // Lists for an activation's changed objects, kept for reuse (activations nest).
  std::vector<Object*> TakeChangeList();
  void GiveBackChangeList(std::vector<Object*> list);
  void RunDeferredBuild(Object& root);

 private:
  void Activate(Object& object);
  void Deactivate(Object& object);
  void Awaken(Component& component);
  void ApplyPresets(Component& component);
  void StartIfDue(Component& component);
  template <class Visit> void VisitRunning(Visit visit, std::uint8_t emptyBit = 0);
  static bool Runs(const Component& component);
  static bool Quiet(const Component& component);  // started, and every per-frame hook found empty
  template <class Hook> void RunPhase(Hook hook, std::uint8_t emptyBit);
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void BumpStructure();
  void NumberInSceneOrder() const;
  void MarkRunning(Component& component);
  void MarkStopped(Component& component);
  // Creation order for the next object or component: next in line, or inside a deferred build's reserved range.
  std::uint64_t NextOrder();
  void AddChild(Object& parent, Object& child);
  void StoreObject(std::unique_ptr<Object> object);

  // A deferred build in progress: where its objects and components go.
  struct Placement {
    Object* root;
    size_t childSlot;
    std::uint64_t next;
    std::uint64_t end;
  };

  std::vector<std::unique_ptr<Object>> objects_;  // creation order
  std::vector<Object*> roots_;
  std::vector<Component*> components_;      // creation order: the order hooks run in
  WorldIndex index_;
  std::vector<Placement> placing_;
  std::vector<std::vector<Object*>> spareChangeLists_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t structureVersion_ = 0;
  mutable std::uint64_t numberedVersion_ = 0;  // the structure Object::sceneOrder_ was numbered for
  std::vector<Component*> pendingStart_;
  std::vector<Component*> builtInScope_;    // created while a build was open
  std::vector<Object*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<FieldPreset> presets_;
  std::uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  bool quietFound_ = false;  // a visit passed over a component with nothing left to run
  bool componentsDirty_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  const std::vector<Component*>* candidates = &components_;
  if constexpr (requires { T::StaticClass(); }) candidates = &AllOfClass(T::StaticClass());
  for (Component* c : *candidates) {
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

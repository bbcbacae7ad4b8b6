#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tr {

namespace {
World* currentWorld = nullptr;
// One counter for every world, so no two worlds (or a world and its successor at the same address) share a version.
std::uint64_t structureClock = 0;
}

void World::BumpStructure() { structureVersion_ = ++structureClock; }

World& CurrentWorld() {
  if (!currentWorld) {
    static World fallback;
    return fallback;
  }
  return *currentWorld;
}

void SetCurrentWorld(World* world) { currentWorld = world; }

World::World() { BumpStructure(); }

World::~World() { DestroyEverything(); }

Object* World::CreateObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name), nextId_++);
  Object* object = owned.get();
  object->order_ = NextOrder();
  StoreObject(std::move(owned));
  if (parent) {
    object->parent_ = parent;
    AddChild(*parent, *object);
    object->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(object);
  }
  BumpStructure();
  return object;
}

void World::MarkSurvivesLoad(Object* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warn(object->name + " is not a root object; only roots survive scene loads");
    return;
  }
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->survivesLoad_ = true;
    stack.insert(stack.end(), o->children_.begin(), o->children_.end());
  }
}

void World::Destroy(Object* object) {
  if (!object || object->IsDestroyed()) return;
  object->destroyPending_ = true;
  pendingDestroy_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  pendingComponentDestroy_.push_back(component);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<Component*> built;
  built.swap(builtInScope_);
  for (Component* c : built) {
    c->inBuild_ = false;
    ApplyPresets(*c);
  }
  for (Component* c : built) {
    if (!c->destroyed_ && c->object_->activeInHierarchy_ && !c->object_->IsDestroyed()) Awaken(*c);
  }
}

void World::AddPreset(FieldPreset preset) {
  const ClassInfo* type = ClassRegistry::Get().Find(preset.className);
  if (!type) {
    Log::Error("preset for unknown class " + preset.className + "; classes are " +
               ClassRegistry::Get().DescribeClasses());
    return;
  }
  const FieldInfo* field = type->FindField(preset.fieldName);
  if (!field || field->isStatic) {
    Log::Error("preset " + preset.className + "." + preset.fieldName + " names no instance field; " +
               preset.className + " has " + type->DescribeFields());
    return;
  }
  presets_.push_back(std::move(preset));
}

void World::ApplyPresets(Component& component) {
  for (const FieldPreset& preset : presets_) {
    const ClassInfo* type = ClassRegistry::Get().Find(preset.className);
    if (!type || !component.Class().IsA(*type)) continue;
    const FieldInfo* field = component.Class().FindField(preset.fieldName);
    if (!field || field->isStatic) continue;
    Value coerced;
    std::string error;
    if (CoerceValue(field->type, preset.value, coerced, error)) {
      field->set(&component, coerced);
    } else {
      Log::Error("preset " + preset.className + "." + preset.fieldName + ": " + error);
    }
  }
}

void World::OnComponentAdded(Component& component) {
  component.order_ = NextOrder();
  if (components_.empty() || components_.back()->order_ < component.order_) {
    components_.push_back(&component);
  } else {
    auto at = std::lower_bound(components_.begin(), components_.end(), component.order_,
                               [](const Component* c, std::uint64_t order) { return c->order_ < order; });
    components_.insert(at, &component);
  }
  index_.AddComponent(component);
  BumpStructure();
  if (IsBuilding()) {
    component.inBuild_ = true;
    builtInScope_.push_back(&component);
    return;
  }
  ApplyPresets(component);
  if (component.object_->activeInHierarchy_) Awaken(component);
}

// Created (first time only), then enabled: one component at a time, as activation goes.
void World::Awaken(Component& c) {
  if (c.inBuild_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.onEnableCalled_ && !c.destroyed_ && c.object_->activeInHierarchy_) {
    MarkRunning(c);
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  }
}

void World::MarkRunning(Component& c) {
  c.onEnableCalled_ = true;
  index_.AddRunning(c);
  BumpStructure();
}

void World::MarkStopped(Component& c) {
  c.onEnableCalled_ = false;
  index_.RemoveRunning(c);
  BumpStructure();
}

void World::Activate(Object& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy_) return;  // a hook turned it off again
    Component& c = *object.components_[i];
    if (!c.destroyed_) Awaken(c);
  }
}

void World::Deactivate(Object& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.onEnableCalled_) {
      MarkStopped(c);
      c.OnDisable();
    }
  }
  BumpStructure();
  if (onObjectDeactivated) onObjectDeactivated(object);
}

// Also while a build is open: what it is building waits (see Awaken), but
// objects that were already live are switched at once.
void World::OnActivationChanged(const std::vector<Object*>& changed) {
  BumpStructure();
  for (Object* object : changed) {
    if (object->IsDestroyed()) continue;
    if (object->activeInHierarchy_) {
      Activate(*object);
    } else {
      Deactivate(*object);
    }
  }
}

void World::OnComponentEnabledChanged(Component& c) {
  if (c.inBuild_ || !c.awoken_ || c.destroyed_ || !c.object_->activeInHierarchy_) return;
  if (c.enabled_ && !c.onEnableCalled_) {
    MarkRunning(c);
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  } else if (!c.enabled_ && c.onEnableCalled_) {
    MarkStopped(c);
    c.OnDisable();
  }
}

void World::OnRootsChanged(Object& object, Object* oldParent) {
  if (!oldParent) roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
  if (!object.parent_) roots_.push_back(&object);
  BumpStructure();
}

void World::OnTagChanged(Object& object, std::string_view oldTag) {
  index_.Retag(object, oldTag, object.tag.str());
  BumpStructure();
}

void World::StartIfDue(Component& c) {
  if (c.started_ || !c.IsActiveAndEnabled()) return;
  c.started_ = true;
  c.Start();
}

void World::RunStarts() {
  // Index loop: a Start may activate more objects, which queue their own Start.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c->destroyed_) StartIfDue(*c);
  }
  pendingStart_.clear();
}

// Component::IsActiveAndEnabled, inlined: the frame loop asks it of every running component, every phase.
bool World::Runs(const Component& c) { return c.enabled_ && !c.destroyed_ && c.object_ && c.object_->activeInHierarchy_; }

bool World::Quiet(const Component& c) {
  constexpr std::uint8_t kEveryHook = Component::kEmptyFixedUpdate | Component::kEmptyUpdate | Component::kEmptyLateUpdate;
  return c.started_ && (c.emptyHooks_ & kEveryHook) == kEveryHook;
}

// Visits the running components only (for a phase, those that may still have
// a hook to run). A hook that switches components on or off changes the list
// under the loop: it then carries on after the place it had, so what is
// switched on later in the order still runs this phase and what is switched
// on earlier waits for the next, as with a walk of all. A started component
// whose hook for the phase (emptyBit) is empty has nothing to run and is
// passed over before anything else is asked of it.
template <class Visit>
void World::VisitRunning(Visit visit, std::uint8_t emptyBit) {
  bool phase = emptyBit != 0;
  const std::vector<Component*>& list = phase ? index_.Ticking() : index_.Running();
  for (size_t i = 0; i < list.size();) {
    Component* c = list[i];
    if (c->started_ && (c->emptyHooks_ & emptyBit)) {
      quietFound_ = quietFound_ || Quiet(*c);
      ++i;
      continue;
    }
    std::uint64_t version = index_.runningVersion();
    std::uint64_t order = c->order_;
    if (Runs(*c)) visit(*c);
    if (index_.runningVersion() == version) ++i;
    else i = phase ? index_.TickingAfter(order) : index_.RunningAfter(order);
  }
}

template <class Hook>
void World::RunPhase(Hook hook, std::uint8_t emptyBit) {
  if (quietFound_) {
    quietFound_ = false;
    index_.DropFromTicking(&World::Quiet);
  }
  RunStarts();
  // The visit has passed over every started component whose hook is empty;
  // one starting here has not had a hook run yet, so none is known empty.
  VisitRunning([this, &hook](Component& c) {
    // Only a Start run here can have switched it off since the visit found it running.
    if (!c.started_) {
      StartIfDue(c);
      if (!Runs(c)) return;
    }
    hook(c);
  }, emptyBit);
}

void World::RunFixedUpdate() {
  RunPhase([](Component& c) { c.FixedUpdate(); }, Component::kEmptyFixedUpdate);
}

void World::RunUpdate() {
  RunPhase([](Component& c) { c.Update(); }, Component::kEmptyUpdate);
}

void World::RunLateUpdate() {
  RunPhase([](Component& c) { c.LateUpdate(); }, Component::kEmptyLateUpdate);
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  if (c.onEnableCalled_) {
    MarkStopped(c);
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  index_.RemoveRunning(c);
  index_.RemoveComponent(c);
  BumpStructure();
  for (const ClassInfo* info = &c.Class(); info; info = info->Base()) {
    if (info->clearLiveIf) info->clearLiveIf(&c);
  }
  if (onComponentDestroyed) onComponentDestroyed(c);
  componentsDirty_ = true;
}

void World::DestroyNow(Object& object) {
  if (object.destroyed_) return;
  object.destroyPending_ = true;
  for (size_t i = 0; i < object.components_.size(); ++i) DestroyComponentNow(*object.components_[i]);
  std::vector<Object*> children = object.children_;
  for (Object* child : children) DestroyNow(*child);
  if (object.activeInHierarchy_ && onObjectDeactivated) onObjectDeactivated(object);
  if (onObjectDestroyed) onObjectDestroyed(object);
  index_.Retag(object, object.tag.str(), kUntagged);
  object.destroyed_ = true;
  BumpStructure();
  Object* oldParent = object.parent_;
  object.DetachFromParent();
  if (!oldParent) roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

void World::FlushDestroyed() {
  if (pendingDestroy_.empty() && pendingComponentDestroy_.empty() && !componentsDirty_) return;
  // Hooks may destroy more; keep going until nothing new is pending.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Component*> components;
    components.swap(pendingComponentDestroy_);
    for (Component* c : components) DestroyComponentNow(*c);
    std::vector<Object*> objects;
    objects.swap(pendingDestroy_);
    for (Object* o : objects) DestroyNow(*o);
  }
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
  componentsDirty_ = false;
}

void World::BroadcastApplicationPause(bool paused) {
  VisitRunning([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::UnloadScene() {
  std::vector<Object*> roots = roots_;
  for (Object* root : roots) {
    if (!root->survivesLoad_) Destroy(root);
  }
  FlushDestroyed();
}

void World::DestroyEverything() {
  std::vector<Object*> roots = roots_;
  for (Object* root : roots) Destroy(root);
  FlushDestroyed();
}

}  // namespace tr

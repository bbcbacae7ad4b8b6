#pragma once
// The world's lookup lists, kept current as objects and components come and
// go, so neither the frame loop nor a find walks the whole scene: the running
// components (enabled, created and enabled hooks done, object active in
// hierarchy) in creation order, every live component under its class and each
// base class, and the tagged objects by tag. Lists are sorted by creation
// order, so a component built later into a reserved place (see
// World::BuildOnFirstActivation) still runs where it would have run.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tr {

class ClassInfo;
class Component;
class Object;

class WorldIndex {
 public:
  void AddRunning(Component& component);
  void RemoveRunning(Component& component);
  const std::vector<Component*>& Running() const { return running_; }
  // Moves on whenever the running list changes, so a loop over it knows to re-find its place.
  std::uint64_t runningVersion() const { return runningVersion_; }
  // Index of the first running component created after `order`.
  size_t RunningAfter(std::uint64_t order) const;
  // The running components less those known to leave every per-frame hook
  // empty (most of a scene: colliders, meshes, lights): what the frame's
  // phases visit. Same order, same version as the running list.
  const std::vector<Component*>& Ticking() const { return ticking_; }
  size_t TickingAfter(std::uint64_t order) const;
  void DropFromTicking(bool (*quiet)(const Component&));

  void AddComponent(Component& component);
  void RemoveComponent(Component& component);
  // Live components of the class or a derived class, in creation order; null when none ever were.
  const std::vector<Component*>* OfClass(const ClassInfo& type) const;

  // "Untagged" is not indexed: a find for it walks the objects.
  void Retag(Object& object, std::string_view oldTag, std::string_view newTag);
  const std::vector<Object*>* Tagged(std::string_view tag) const;

  void Clear();

 private:
  struct TagBucket {
    std::string tag;
    std::vector<Object*> objects;
  };

  std::vector<Component*> running_;
  std::vector<Component*> ticking_;
  std::uint64_t runningVersion_ = 0;
  std::unordered_map<const ClassInfo*, std::vector<Component*>> byClass_;
  std::vector<TagBucket> tags_;  // few distinct tags: a short walk beats hashing
};

inline constexpr std::string_view kUntagged = "Untagged";

}  // namespace tr

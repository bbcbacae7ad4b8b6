// Where new objects and components go in the world's order, and the builds
// that wait for their root's first activation.
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace tr {

namespace {

// Room left between two things created one after the other, for what a
// deferred build later puts between them.
constexpr std::uint64_t kOrderGap = std::uint64_t{1} << 24;

}  // namespace

std::uint64_t World::NextOrder() {
  if (!placing_.empty()) {
    Placement& place = placing_.back();
    if (place.next + 1 < place.end) return ++place.next;
    // The reserved range is used up: the rest goes after everything, still in a consistent order.
    static bool warned = false;
    if (!warned) {
      Log::Warn("a deferred build created more than its reserved room; the rest runs after the scene");
      warned = true;
    }
  }
  return nextOrder_ += kOrderGap;
}

void World::AddChild(Object& parent, Object& child) {
  if (!placing_.empty() && placing_.back().root == &parent) {
    size_t& slot = placing_.back().childSlot;
    slot = std::min(slot, parent.children_.size());
    parent.children_.insert(parent.children_.begin() + static_cast<long>(slot++), &child);
    return;
  }
  parent.children_.push_back(&child);
}

void World::StoreObject(std::unique_ptr<Object> object) {
  if (objects_.empty() || objects_.back()->order_ < object->order_) {
    objects_.push_back(std::move(object));
    return;
  }
  auto at = std::lower_bound(objects_.begin(), objects_.end(), object->order_,
                             [](const std::unique_ptr<Object>& o, std::uint64_t order) { return o->order_ < order; });
  objects_.insert(at, std::move(object));
}

std::vector<Object*> World::TakeChangeList() {
  if (spareChangeLists_.empty()) return {};
  std::vector<Object*> list = std::move(spareChangeLists_.back());
  spareChangeLists_.pop_back();
  return list;
}

void World::GiveBackChangeList(std::vector<Object*> list) {
  list.clear();
  spareChangeLists_.push_back(std::move(list));
}

void World::BuildOnFirstActivation(Object& root, std::function<void(Object&)> build) {
  if (!build || root.IsDestroyed()) return;
  if (root.activeInHierarchy_ || root.deferred_) {
    // Active already, or a build is waiting: this one goes now, or after the waiting one.
    if (root.activeInHierarchy_) {
      build(root);
      return;
    }
    auto first = std::move(root.deferred_->build);
    root.deferred_->build = [first = std::move(first), build = std::move(build)](Object& o) {
      first(o);
      build(o);
    };
    return;
  }
  auto deferred = std::make_unique<Object::DeferredBuild>();
  deferred->build = std::move(build);
  deferred->childSlot = root.children_.size();
  if (!placing_.empty()) {
    // Inside another deferred build: half of what is left of its room.
    Placement& outer = placing_.back();
    deferred->firstOrder = outer.next;
    outer.next += (outer.end - outer.next) / 2;
    deferred->endOrder = outer.next;
  } else {
    deferred->firstOrder = nextOrder_;
    nextOrder_ += kOrderGap;
    deferred->endOrder = nextOrder_;
  }
  root.deferred_ = std::move(deferred);
}

void World::BuildDeferredNow(Object& root) {
  if (root.deferred_ && !root.IsDestroyed()) RunDeferredBuild(root);
}

void World::RunDeferredBuild(Object& root) {
  std::unique_ptr<Object::DeferredBuild> deferred = std::move(root.deferred_);
  placing_.push_back({&root, deferred->childSlot, deferred->firstOrder, deferred->endOrder});
  // Held back like a scene build: presets land after the builder set its fields.
  BeginBuild();
  deferred->build(root);
  EndBuild();
  placing_.pop_back();
}

}  // namespace tr

/*
 * Keeps pointer lists of components and tagged objects sorted by creation order, so World can run
 * hooks and answer finds without sorting. Changes go through binary searches on that order, which
 * must therefore be set before an item is added and stay fixed while it is listed. A version
 * counter moves when the running or ticking list changes, telling a loop in World to look up its
 * place again. The lists own nothing, so World takes items out before it frees them.
 */
#include "platform/core/WorldIndex.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace tr {

namespace {

template <class T>
bool Earlier(const T* a, std::uint64_t order) {
  return a->creationOrder() < order;
}

template <class T>
void InsertInOrder(std::vector<T*>& list, T* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item->creationOrder(), Earlier<T>);
  list.insert(at, item);
}

template <class T>
bool EraseInOrder(std::vector<T*>& list, T* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item->creationOrder(), Earlier<T>);
  // The search may land on a neighbour, so the identity check makes removing an absent item a
  // no-op; DestroyComponentNow relies on this after MarkStopped.
  if (at == list.end() || *at != item) return false;
  list.erase(at);
  return true;
}

size_t After(const std::vector<Component*>& list, std::uint64_t order) {
  // Works even if the item with this order is gone: after 20, both {10, 20, 30} and {10, 30}
  // resume at 30.
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](std::uint64_t o, const Component* c) { return o < c->creationOrder(); });
  return static_cast<size_t>(at - list.begin());
}

}  // namespace

void WorldIndex::AddRunning(Component& component) {
  InsertInOrder(running_, &component);
  InsertInOrder(ticking_, &component);
  ++runningVersion_;
}

void WorldIndex::RemoveRunning(Component& component) {
  EraseInOrder(ticking_, &component);
  // The component may already have been dropped from ticking_, so running_ decides whether
  // anything changed.
  if (EraseInOrder(running_, &component)) ++runningVersion_;
}

size_t WorldIndex::RunningAfter(std::uint64_t order) const { return After(running_, order); }

size_t WorldIndex::TickingAfter(std::uint64_t order) const { return After(ticking_, order); }

void WorldIndex::DropFromTicking(bool (*quiet)(const Component&)) {
  std::erase_if(ticking_, [quiet](const Component* c) { return quiet(*c); });
  ++runningVersion_;
}

void WorldIndex::AddComponent(Component& component) {
  for (const ClassInfo* info = &component.Class(); info; info = info->Base()) {
    // Filed under its own class and each base, so a lookup by base class also finds derived
    // components.
    InsertInOrder(byClass_[info], &component);
  }
}

void WorldIndex::RemoveComponent(Component& component) {
  for (const ClassInfo* info = &component.Class(); info; info = info->Base()) {
    auto list = byClass_.find(info);
    if (list != byClass_.end()) EraseInOrder(list->second, &component);
  }
}

const std::vector<Component*>* WorldIndex::OfClass(const ClassInfo& type) const {
  auto list = byClass_.find(&type);
  return list == byClass_.end() ? nullptr : &list->second;
}

void WorldIndex::Retag(Object& object, std::string_view oldTag, std::string_view newTag) {
  if (oldTag == newTag) return;
  if (oldTag != kUntagged) {
    for (TagBucket& bucket : tags_) {
      if (bucket.tag == oldTag) EraseInOrder(bucket.objects, &object);
    }
  }
  // Untagged objects are not indexed; World walks its objects for those.
  if (newTag == kUntagged) return;
  for (TagBucket& bucket : tags_) {
    if (bucket.tag == newTag) {
      InsertInOrder(bucket.objects, &object);
      return;
    }
  }
  tags_.push_back({std::string(newTag), {&object}});
}

const std::vector<Object*>* WorldIndex::Tagged(std::string_view tag) const {
  for (const TagBucket& bucket : tags_) {
    if (bucket.tag == tag) return &bucket.objects;
  }
  // Null means no bucket exists; a tag whose objects have all left yields an empty list instead.
  return nullptr;
}

void WorldIndex::Clear() {
  running_.clear();
  ticking_.clear();
  ++runningVersion_;
  byClass_.clear();
  tags_.clear();
}

}  // namespace tr

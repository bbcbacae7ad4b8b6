/*
 * Links a component to its world and to the running scheduler. Enabling changes are reported to
 * the world, while delayed calls and routines are handed to the scheduler, which receives the
 * component as their owner. Requests that start something log an error when no scheduler runs;
 * cancelling and asking stay silent, as nothing can be pending without one.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace tr {

const ClassInfo& Component::StaticClass() {
  // The static initialiser registers the class exactly once, on first use. The info is never
  // deleted, so references to it hold until the process ends.
  static ClassInfo* info = [] {
    auto* created = new ClassInfo();
    created->name = "Component";
    ClassRegistry::Get().Add(created);
    return created;
  }();
  return *info;
}

Transform& Component::transform() const { return object_->transform; }

void Component::SetEnabled(bool value) {
  // Setting the same value again must not notify the world a second time.
  if (enabled_ == value) return;
  enabled_ = value;
  // A component not yet attached to an object only stores the flag.
  if (object_) object_->world().OnComponentEnabledChanged(*this);
}

// A destroy requested this frame takes effect at its end: until then the
// component keeps running like any other.
bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

namespace {
Scheduler* RequireScheduler() {
  Scheduler* scheduler = Scheduler::Current();
  if (!scheduler) Log::Error("no scheduler running: delayed call or routine ignored");
  return scheduler;
}
}  // namespace

void Component::Invoke(std::string_view operation, float seconds) {
  if (Scheduler* s = RequireScheduler()) s->Invoke(*this, operation, seconds);
}

void Component::InvokeRepeating(std::string_view operation, float seconds, float repeatRate) {
  // Written as a negation so that NaN is caught along with zero and negative rates.
  if (!(repeatRate > 0)) {
    Log::Warn("repeating call of " + std::string(operation) + " needs a positive rate; it runs once");
  }
  if (Scheduler* s = RequireScheduler()) s->Invoke(*this, operation, seconds, repeatRate);
}

void Component::CancelInvoke(std::string_view operation) {
  if (Scheduler* s = Scheduler::Current()) s->CancelInvoke(*this, operation);
}

void Component::CancelInvoke() {
  if (Scheduler* s = Scheduler::Current()) s->CancelAllInvokes(*this);
}

bool Component::IsInvoking(std::string_view operation) const {
  Scheduler* s = Scheduler::Current();
  return s && s->IsInvoking(*this, operation);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  Scheduler* s = RequireScheduler();
  // Without a scheduler the routine is dropped and the caller gets an empty handle.
  return s ? s->Start(*this, std::move(routine)) : RoutineHandle{};
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (Scheduler* s = Scheduler::Current()) s->Stop(handle.serial());
}

void Component::StopAllCoroutines() {
  if (Scheduler* s = Scheduler::Current()) s->StopAll(*this);
}

}  // namespace tr

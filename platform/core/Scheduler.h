#pragma once
// Delayed calls by name and waiting routines, run in the frame loop's
// routine step (after every component's frame step).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace tr {

class Component;
class Object;
struct OpInfo;
class Time;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  // Delayed calls. An unknown operation name is logged and ignored.
  void Invoke(Component& target, std::string_view operation, float seconds, float repeatRate = -1);
  void CancelInvoke(const Component& target, std::string_view operation);
  void CancelAllInvokes(const Component& target);
  bool IsInvoking(const Component& target, std::string_view operation) const;
  size_t PendingInvokes() const;

  // Routines. Starting on an inactive object does nothing (and logs it).
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(std::uint64_t serial);
  void StopAll(const Component& owner);
  bool IsRunning(std::uint64_t serial) const;
  size_t RunningRoutines() const;

  // The frame loop's routine step: due routines resume, then due delayed calls run.
  void RunFrame();
  // Deactivation stops the object's routines; destruction also drops its delayed calls.
  void OnObjectDeactivated(const Object& object);
  void OnComponentDestroyed(const Component& component);
  void Clear();

  static Scheduler* Current();
  static void SetCurrent(Scheduler* scheduler);
  const Time& time() const { return time_; }

 private:
  struct InvokeRecord {
    Component* target;
    const OpInfo* op;
    double due;
    double repeatRate;
    std::int64_t requestFrame;
    bool alive;
  };
  struct RoutineRecord {
    Routine::Handle handle;
    Component* owner;
    std::uint64_t serial;
    bool stopRequested = false;
    bool resuming = false;  // its frame is executing (perhaps below a routine it started)
  };

  bool IsDue(const RoutinePromise& promise) const;
  void Resume(size_t index);
  void ResumeWaitersOf(std::uint64_t serial);
  void RunRoutines();
  void RunInvokes();
  void DestroyRoutine(RoutineRecord& record);
  void CompactRoutines();

  const Time& time_;
  std::vector<InvokeRecord> invokes_;
  std::vector<RoutineRecord> routines_;
  std::uint64_t nextSerial_ = 1;
  bool routinesDirty_ = false;
};

}  // namespace tr

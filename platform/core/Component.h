#pragma once
// A behaviour attached to an object. The engine drives the hooks below in the
// order its frame loop documents (docs/architecture.md); a component of an
// inactive object does not run.
#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

namespace tr {

class Object;
class Transform;
class Collider;

// What a collision callback learns about the contact.
struct Collision {
  Object* other = nullptr;        // the object owning the other body (or collider)
  Collider* collider = nullptr;   // the other side's collider
  Vec3 point;                     // first contact point, world space
  Vec3 normal;                    // contact normal pointing towards this body
  Vec3 relativeVelocity;          // m/s
};

// What a pointer hook learns about the touch or click.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;  // screen pixels, origin bottom left
  Vec2 delta;     // movement since the last event of this pointer
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  static const ClassInfo& StaticClass();
  virtual const ClassInfo& Class() const { return StaticClass(); }

  Object& gameObject() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Running: enabled, alive, and its object active in hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // Where the component stands in the order hooks run in (earlier first).
  std::uint64_t creationOrder() const { return order_; }

  // Delayed calls: an operation of this component by name, after seconds of scaled time.
  void Invoke(std::string_view operation, float seconds);
  void InvokeRepeating(std::string_view operation, float seconds, float repeatRate);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;

  // Waiting routines, tied to this component's object.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame loop stops calling a per-frame hook a component leaves as it is.
  virtual void FixedUpdate() { emptyHooks_ |= kEmptyFixedUpdate; }
  virtual void Update() { emptyHooks_ |= kEmptyUpdate; }
  virtual void LateUpdate() { emptyHooks_ |= kEmptyLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics hooks, called during the physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnJointBreak(float /*breakForce*/) {}

  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Pointer hooks, for widgets.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}

 private:
  friend class Object;
  friend class World;
  enum : std::uint8_t { kEmptyFixedUpdate = 1, kEmptyUpdate = 2, kEmptyLateUpdate = 4 };
  Object* object_ = nullptr;
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool onEnableCalled_ = false;  // balances OnEnable with OnDisable
  bool inBuild_ = false;         // added while a build is open: its hooks wait for the build to end
  std::uint8_t emptyHooks_ = 0;  // kEmpty* bits: per-frame hooks found not overridden
};

}  // namespace tr

// Declares a component class's reflection; pair it with TR_REGISTER in the .cpp.
#define TR_COMPONENT(Type)                                             \
 public:                                                               \
  static const ::tr::ClassInfo& StaticClass();                         \
  const ::tr::ClassInfo& Class() const override { return StaticClass(); } \
                                                                       \
 private:

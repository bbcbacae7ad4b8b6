/*
 * Gives the physics tests a scene to drive and a component to observe it with. A test makes
 * objects through Scene, may attach a HookRecorder to the one it watches, calls Steps, and then
 * reads the recorded events or the body's state. Steps runs engine frames and never steps the
 * physics world directly.
 */
#pragma once
// A small physics test scene: an engine with a physics world, helpers that
// make ground and boxes, and a component that records every physics hook.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

// Notes each hook as "Kind:other object".
class HookRecorder : public tr::Component {
 public:
  std::vector<std::string> events;
  // Copies the name into the event, so the record stays readable even if the other object is
  // destroyed later.
  void OnTriggerEnter(tr::Collider& other) override { events.push_back("TriggerEnter:" + other.gameObject().name); }
  void OnTriggerExit(tr::Collider& other) override { events.push_back("TriggerExit:" + other.gameObject().name); }
  void OnCollisionEnter(const tr::Collision& c) override {
    events.push_back("CollisionEnter:" + c.other->name);
    lastCollision = c;
  }
  void OnCollisionExit(const tr::Collision& c) override { events.push_back("CollisionExit:" + c.other->name); }
  void OnJointBreak(float force) override {
    events.push_back("JointBreak");
    breakForce = force;
  }
  // Compares the whole string: "CollisionEnter:Ground" matches, "CollisionEnter" alone does not.
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
  // Holds the latest contact that began; an exit leaves it unchanged.
  tr::Collision lastCollision;
  float breakForce = 0;
};

class Scene {
 public:
  Scene() : physics(engine) {}

  tr::World& world() { return engine.world(); }

  // A flat static triangle-mesh square of side `size`, top at y = 0.
  tr::Object* Ground(float size = 200.0f, const std::string& name = "Ground") {
    tr::Object* o = world().CreateObject(name);
    auto* mesh = o->AddComponent<tr::MeshCollider>();
    float h = size * 0.5f;
    mesh->vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    // Both triangles are wound so that (second - first) x (third - first) points to +y. Swapping
    // two indices would turn that face downwards.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return o;
  }

  tr::Object* StaticBox(const std::string& name, tr::Vec3 position, tr::Vec3 size, bool trigger = false) {
    tr::Object* o = world().CreateObject(name);
    o->transform.SetPosition(position);
    auto* box = o->AddComponent<tr::BoxCollider>();
    box->size = size;
    box->SetTrigger(trigger);
    return o;
  }

  tr::Rigidbody* Box(const std::string& name, tr::Vec3 position, tr::Vec3 size = {1, 1, 1}, float mass = 1.0f) {
    tr::Object* o = world().CreateObject(name);
    o->transform.SetPosition(position);
    o->AddComponent<tr::BoxCollider>()->size = size;
    auto* body = o->AddComponent<tr::Rigidbody>();
    body->SetMass(mass);
    return body;
  }

  void Steps(int count) {
    // Tests work out their expected values from this 0.02 s frame, so changing it breaks their
    // numbers.
    for (int i = 0; i < count; ++i) engine.Frame(0.02);
  }

  // Must be declared before physics, which is constructed from it and destroyed ahead of it.
  tr::Engine engine;
  tr::PhysicsWorld physics;
};

}  // namespace physics_test

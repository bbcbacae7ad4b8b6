#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/PhysicsChecks.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

namespace {

PhysicsWorld* currentWorld = nullptr;

// Bullet's own heap use, counted: a steady frame of ours allocates nothing,
// and what remains is Bullet meeting a new pair of objects (a car reaching
// the next road piece) or growing its solver's arrays to a new peak.
std::atomic<long> nativeAllocations{0};
void* CountedAlloc(size_t size) {
  nativeAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void CountedFree(void* block) { std::free(block); }
// Both are Bullet's defaults counted, so they may be installed at any time.
const bool nativeCounting = (btAlignedAllocSetCustom(&CountedAlloc, &CountedFree), true);

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Broadphase filter: Bullet's groups, then never a body against its own
// triggers, then the layer matrix (read live, so changes apply at once).
struct LayerFilter : btOverlapFilterCallback {
  const LayerMatrix* layers = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto* r0 = native::RecordOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const auto* r1 = native::RecordOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!r0 || !r1) return true;
    if (r0->body && r0->body == r1->body) return false;
    return !layers->Ignores(r0->layer, r1->layer);
  }
};

// Bullet empties its list of predictive contacts every step by freeing it, so
// each step with a swept body allocated anew; this world keeps the list's
// room and otherwise does what Bullet does.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar timeStep) override {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
    m_predictiveManifolds.resize(0);
    if (m_nonStaticRigidBodies.size() > 0) {
      createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
    }
  }
};

// Bullet's default pools hold 4,096 contact manifolds and as many pair
// algorithms, written through at start (4.4 MB resident); a level peaks at a
// few hundred. Past a pool's end Bullet takes from the heap, with the same
// results.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
  LayerFilter filter;
  ContactTracker contacts;
  std::vector<ContactTracker::Event> events;
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  std::vector<Joint*> breaking;
};

void* native::WorldHandle(PhysicsWorld& world) { return &world.impl_->world; }

PhysicsWorld* PhysicsWorld::Current() { return currentWorld; }

long PhysicsWorld::NativeAllocations() { return nativeCounting ? nativeAllocations.load(std::memory_order_relaxed) : 0; }

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>()), engine_(&engine) {
  impl_->filter.layers = &layers_;
  impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
  impl_->world.setForceUpdateAllAabbs(false);  // moved static objects update their own
  impl_->world.setGravity(native::Point(gravity_));
  currentWorld = this;
  engine.SetPhysics(this);
  // Whatever is already live joins, in scene order.
  std::vector<Component*> live;
  engine.world().ComponentsOfClass(Rigidbody::StaticClass(), live, false);
  engine.world().ComponentsOfClass(Collider::StaticClass(), live, false);
  engine.world().ComponentsOfClass(Joint::StaticClass(), live, false);
  for (Component* c : live) {
    if (c->IsActiveAndEnabled()) c->OnEnable();
  }
}

PhysicsWorld::~PhysicsWorld() {
  Detach();
  if (Engine::Current() == engine_ && engine_->physics() == this) engine_->SetPhysics(nullptr);
  if (currentWorld == this) currentWorld = nullptr;
}

// Components outlive the world in some orders of teardown: they let go of it here.
void PhysicsWorld::Detach() {
  for (StepListener* l : std::exchange(stepListeners_, {})) l->ForgetWorld();
  for (Joint* j : std::vector<Joint*>(impl_->joints)) j->OnDisable();
  for (Collider* c : std::vector<Collider*>(impl_->colliders)) c->OnDisable();
  for (Rigidbody* b : std::vector<Rigidbody*>(impl_->bodies)) b->OnDisable();
}

void PhysicsWorld::AddStepListener(StepListener& listener) {
  if (std::find(stepListeners_.begin(), stepListeners_.end(), &listener) == stepListeners_.end()) {
    stepListeners_.push_back(&listener);
  }
}

void PhysicsWorld::RemoveStepListener(StepListener& listener) {
  stepListeners_.erase(std::remove(stepListeners_.begin(), stepListeners_.end(), &listener), stepListeners_.end());
}

void PhysicsWorld::SetGravity(Vec3 value) {
  if (!physics_checks::Finite(value, "gravity")) return;
  gravity_ = value;
  impl_->world.setGravity(native::Point(value));
  for (Rigidbody* b : impl_->bodies) {
    if (b->useGravity()) b->SetUseGravity(true);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!layers_.SetIgnore(a, b, ignore)) return;
  btCollisionObjectArray& objects = impl_->world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const native::CollisionRecord* r = native::RecordOf(objects[i]);
    if (r && (r->layer == a || r->layer == b)) RefreshPairs(objects[i]);
  }
}

void PhysicsWorld::RefreshPairs(void* collisionObject) {
  auto* object = static_cast<btCollisionObject*>(collisionObject);
  if (!object->getBroadphaseHandle()) return;
  impl_->world.refreshBroadphaseProxy(object);
  object->activate(true);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  impl_->bodies.push_back(&body);
  structureDirty_ = true;
}

void PhysicsWorld::AddBodyListener(const void* owner, std::function<void(Rigidbody&)> onRemoved) {
  bodyListeners_.emplace_back(owner, std::move(onRemoved));
}

void PhysicsWorld::RemoveBodyListener(const void* owner) {
  std::erase_if(bodyListeners_, [owner](const auto& entry) { return entry.first == owner; });
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  std::erase(impl_->bodies, &body);
  auto listeners = bodyListeners_;  // a listener may remove itself
  for (auto& entry : listeners) entry.second(body);
  for (Joint* j : impl_->joints) {
    if (j->Uses(body)) j->Unbuild();
  }
  for (Collider* c : impl_->colliders) {
    if (c->attachedRigidbody() != &body) continue;
    c->DropStandalone();
    c->SetOwner(nullptr);
  }
  impl_->contacts.Forget(&body);
  structureDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
  impl_->colliders.push_back(&collider);
  structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  std::erase(impl_->colliders, &collider);
  if (Rigidbody* owner = collider.attachedRigidbody(); owner && !collider.standalone()) owner->MarkShapeDirty();
  impl_->contacts.Forget(&collider);
  structureDirty_ = true;
}

void PhysicsWorld::AddJoint(Joint& joint) {
  impl_->joints.push_back(&joint);
  structureDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) { std::erase(impl_->joints, &joint); }

void PhysicsWorld::WakeJointedTo(const Rigidbody& body) {
  for (Joint* j : impl_->joints) {
    if (j->Uses(body)) j->WakeBodies();
  }
}

void PhysicsWorld::EnsureSynced() {
  if (structureDirty_) ResolveStructure();
}

namespace {

// The nearest simulated body at or above the collider's object.
Rigidbody* OwnerOf(const Collider& collider) {
  for (Object* o = &collider.gameObject(); o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* body = dynamic_cast<Rigidbody*>(c.get());
      if (body && !body->IsDestroyed() && body->registered()) return body;
    }
  }
  return nullptr;
}

}  // namespace

void PhysicsWorld::ResolveStructure() {
  structureDirty_ = false;
  for (Collider* c : impl_->colliders) {
    Rigidbody* owner = OwnerOf(*c);
    bool wantStandalone = c->isTrigger() || !owner;
    bool wasStandalone = c->standalone();
    if (owner == c->attachedRigidbody() && wantStandalone == wasStandalone && (wasStandalone || owner)) continue;
    if (Rigidbody* old = c->attachedRigidbody(); old && !wasStandalone) old->MarkShapeDirty();
    c->SetOwner(owner);
    if (wantStandalone) c->MakeStandalone(*this, owner);
    else {
      c->DropStandalone();
      owner->MarkShapeDirty();
    }
  }
  for (Rigidbody* b : impl_->bodies) {
    if (!b->shapeDirty()) continue;
    std::vector<Collider*> solid;
    for (Collider* c : impl_->colliders) {
      if (c->attachedRigidbody() == b && !c->standalone()) solid.push_back(c);
    }
    b->Rebuild(solid);
  }
  for (Joint* j : impl_->joints) j->Build();
}

void PhysicsWorld::SyncBeforeStep(float dt) {
  EnsureSynced();
  for (Rigidbody* b : impl_->bodies) {
    b->SyncBeforeStep();
    b->GuardAgainstTunnelling(dt, gravity_);
  }
  for (Collider* c : impl_->colliders) c->SyncStandalone();
}

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0)) return;
  SyncBeforeStep(dt);
  if (measureNative_) {
    double start = ThreadCpuSeconds();
    impl_->world.stepSimulation(dt, 0);
    nativeSeconds_ += ThreadCpuSeconds() - start;
  } else {
    impl_->world.stepSimulation(dt, 0);
  }
  AfterStep(dt);
}

void PhysicsWorld::StepSimulationOnly(float dt) {
  if (dt > 0) impl_->world.stepSimulation(dt, 0);
}

void PhysicsWorld::AfterStep(float dt) {
  ++stepCount_;
  for (Rigidbody* b : impl_->bodies) b->AfterStep(floorY_);
  // A listener may remove itself (or another) while called: walk a copy kept between steps, so a
  // steady step allocates nothing, and skip any that left meanwhile.
  stepCalling_.assign(stepListeners_.begin(), stepListeners_.end());
  for (StepListener* l : stepCalling_) {
    if (std::find(stepListeners_.begin(), stepListeners_.end(), l) != stepListeners_.end()) l->AfterPhysicsStep(dt);
  }
  impl_->breaking.clear();
  for (Joint* j : impl_->joints) {
    if (j->Overloaded(dt)) impl_->breaking.push_back(j);
  }
  for (Joint* j : impl_->breaking) j->Break();
  impl_->events.clear();
  impl_->contacts.Collect(&impl_->world, impl_->events);
  ContactTracker::Deliver(impl_->events);
}

}  // namespace tr

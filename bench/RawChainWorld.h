#pragma once
// The yardstick for a chain level: Bullet driven directly, with none of the
// engine around it. Two ray-cast cars hold a speed along a gently winding,
// rolling triangle-mesh road, an N-link cone-twist chain between them,
// stepped at 50 Hz. Links touch the road only; cars and links pass through
// each other and the wheel rays see the road alone, as on the chain in the
// game. Road, cars, links and joints are those of the shared reference world
// (shared/bench/bullet_chain_world.cpp), so for the same speed and seconds it
// costs what that world costs; only the speed and the road's length follow
// the level. Included by one benchmark source only (it holds Bullet).
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace bench {

class RawChainWorld {
 public:
  RawChainWorld(int links, float kmh, float roadMetres);
  ~RawChainWorld();
  RawChainWorld(const RawChainWorld&) = delete;
  RawChainWorld& operator=(const RawChainWorld&) = delete;

  // Steps `seconds` of simulated time; returns the thread CPU seconds it took.
  double Run(double seconds);
  float PlayerZ() const { return cars_.front().body->getCenterOfMassPosition().z(); }

 private:
  enum : int { kRoadGroup = 1, kCarGroup = 2, kLinkGroup = 4 };
  struct Car {
    btRigidBody* body;
    btRaycastVehicle* vehicle;
  };
  // Wheel rays that see the road only.
  struct RoadRays : btVehicleRaycaster {
    explicit RoadRays(btDynamicsWorld& w) : world(&w) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    btDynamicsWorld* world;
  };

  static btVector3 Centre(float z) { return {20 * std::sin(z / 300), 1.5f * std::sin(z / 90), z}; }
  void LayRoad(float metres);
  btRigidBody* Body(float mass, btCollisionShape& shape, const btVector3& at, int group, int mask);
  Car MakeCar(float z);
  void Join(btRigidBody& a, const btVector3& atA, btRigidBody& b, const btVector3& atB);
  void Drive(Car& car) const;

  float kmh_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  RoadRays rays_{world_};
  btRaycastVehicle::btVehicleTuning tuning_;
  btBoxShape chassis_{btVector3(0.9f, 0.4f, 2.1f)};
  btBoxShape link_{btVector3(0.06f, 0.06f, 0.25f)};
  std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
  std::vector<std::unique_ptr<btCollisionShape>> roadShapes_;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles_;
  std::vector<std::unique_ptr<btTypedConstraint>> joints_;
  std::vector<Car> cars_;
};

inline void* RawChainWorld::RoadRays::castRay(const btVector3& from, const btVector3& to,
                                              btVehicleRaycasterResult& result) {
  btCollisionWorld::ClosestRayResultCallback hit(from, to);
  hit.m_collisionFilterGroup = kCarGroup;
  hit.m_collisionFilterMask = kRoadGroup;
  world->rayTest(from, to, hit);
  if (!hit.hasHit()) return nullptr;
  result.m_hitPointInWorld = hit.m_hitPointWorld;
  result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
  result.m_distFraction = hit.m_closestHitFraction;
  return const_cast<btRigidBody*>(btRigidBody::upcast(hit.m_collisionObject));
}

// One mesh, a row of two triangles every 10 m across a 12 m road.
inline void RawChainWorld::LayRoad(float metres) {
  constexpr float kRow = 10, kHalfWidth = 6;
  auto mesh = std::make_unique<btTriangleMesh>();
  for (float z = -50; z < metres; z += kRow) {
    btVector3 a = Centre(z), b = Centre(z + kRow), side(kHalfWidth, 0, 0);
    mesh->addTriangle(a - side, b - side, a + side);
    mesh->addTriangle(a + side, b - side, b + side);
  }
  roadShapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
  meshes_.push_back(std::move(mesh));
  Body(0, *roadShapes_.back(), btVector3(0, 0, 0), kRoadGroup, kCarGroup | kLinkGroup);
}

inline btRigidBody* RawChainWorld::Body(float mass, btCollisionShape& shape, const btVector3& at, int group,
                                        int mask) {
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape.calculateLocalInertia(mass, inertia);
  btTransform pose;
  pose.setIdentity();
  pose.setOrigin(at);
  motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
  btRigidBody::btRigidBodyConstructionInfo info(mass, motions_.back().get(), &shape, inertia);
  bodies_.push_back(std::make_unique<btRigidBody>(info));
  btRigidBody* body = bodies_.back().get();
  if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
  world_.addRigidBody(body, group, mask);
  return body;
}

inline RawChainWorld::Car RawChainWorld::MakeCar(float z) {
  btRigidBody* body = Body(1200, chassis_, Centre(z) + btVector3(0, 1.2f, 0), kCarGroup, kRoadGroup | kCarGroup);
  vehicles_.push_back(std::make_unique<btRaycastVehicle>(tuning_, body, &rays_));
  btRaycastVehicle* vehicle = vehicles_.back().get();
  vehicle->setCoordinateSystem(0, 1, 2);
  for (int i = 0; i < 4; ++i) {
    btVector3 at((i & 1) ? 0.8f : -0.8f, -0.3f, i < 2 ? 1.4f : -1.4f);
    btWheelInfo& wheel = vehicle->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.5f, 0.38f, tuning_, i < 2);
    wheel.m_suspensionStiffness = 30;
    wheel.m_wheelsDampingRelaxation = 2.3f;
    wheel.m_wheelsDampingCompression = 4.4f;
    wheel.m_frictionSlip = 2.0f;
    wheel.m_rollInfluence = 0.1f;
  }
  world_.addVehicle(vehicle);
  return {body, vehicle};
}

inline void RawChainWorld::Join(btRigidBody& a, const btVector3& atA, btRigidBody& b, const btVector3& atB) {
  btTransform frameA, frameB;
  frameA.setIdentity();
  frameA.setOrigin(atA);
  frameB.setIdentity();
  frameB.setOrigin(atB);
  auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
  joint->setLimit(0.8f, 0.8f, 0.5f);
  world_.addConstraint(joint.get(), true);
  joints_.push_back(std::move(joint));
}

inline RawChainWorld::RawChainWorld(int links, float kmh, float roadMetres) : kmh_(kmh) {
  world_.setGravity(btVector3(0, -9.81f, 0));
  LayRoad(roadMetres);
  constexpr float kLinkLength = 0.5f;
  float gap = 4.2f + kLinkLength * static_cast<float>(links) + 4.2f;
  cars_.push_back(MakeCar(0));
  cars_.push_back(MakeCar(gap));
  if (links <= 0) return;
  btRigidBody& player = *cars_[0].body;
  btRigidBody& ai = *cars_[1].body;
  btVector3 front = player.getCenterOfMassPosition() + btVector3(0, 0, 2.1f);
  std::vector<btRigidBody*> chain;
  for (int i = 0; i < links; ++i) {
    btVector3 at = front + btVector3(0, 0, kLinkLength * (0.5f + static_cast<float>(i)));
    chain.push_back(Body(4, link_, at, kLinkGroup, kRoadGroup));
  }
  btVector3 half(0, 0, kLinkLength * 0.5f);
  Join(player, btVector3(0, 0, 2.1f), *chain.front(), -half);
  for (int i = 1; i < links; ++i) Join(*chain[i - 1], half, *chain[i], -half);
  Join(*chain.back(), half, ai, btVector3(0, 0, -2.1f));
}

inline RawChainWorld::~RawChainWorld() {
  for (auto& joint : joints_) world_.removeConstraint(joint.get());
  for (auto& vehicle : vehicles_) world_.removeVehicle(vehicle.get());
  for (auto& body : bodies_) world_.removeRigidBody(body.get());
}

// A proportional throttle to the speed and a steer towards the road 20 m ahead.
inline void RawChainWorld::Drive(Car& car) const {
  float force = btClamped(120.f * (kmh_ - car.vehicle->getCurrentSpeedKmHour()), -3000.f, 3000.f);
  btVector3 p = car.body->getCenterOfMassPosition();
  btVector3 forward = car.body->getWorldTransform().getBasis().getColumn(2);
  btVector3 aim = Centre(p.z() + 20) - p;
  float steer = btClamped(1.2f * (std::atan2(aim.x(), aim.z()) - std::atan2(forward.x(), forward.z())), -0.3f, 0.3f);
  for (int i = 0; i < 4; ++i) {
    car.vehicle->applyEngineForce(i >= 2 ? force : 0, i);
    car.vehicle->setBrake(force < 0 ? -force * 0.1f : 0, i);
    if (i < 2) car.vehicle->setSteeringValue(steer, i);
  }
}

[[gnu::noinline]] inline double RawChainWorld::Run(double seconds) {
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  double start = cpu();
  int steps = static_cast<int>(std::lround(seconds * 50));
  for (int i = 0; i < steps; ++i) {
    for (Car& car : cars_) Drive(car);
    world_.stepSimulation(0.02f, 1, 0.02f);
  }
  return cpu() - start;
}

}  // namespace bench

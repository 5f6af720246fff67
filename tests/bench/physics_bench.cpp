// Physics overhead: twenty rag dolls falling onto a floor, stepped through the engine's physics
// components and stepped as bare Bullet bodies with the same shapes, masses and constraints, in
// the same run. Prints `figure physics_overhead_ratio` (engine time over bare time).
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using engine::Vector3;

enum class Shape { Box, CapsuleX, CapsuleY, Sphere };

struct Part {
  int parent;
  Vector3 position;  // in the doll's space, standing with arms out
  Shape shape;
  Vector3 size;  // box: full size; capsule: radius, height; sphere: radius
  float mass;
  Vector3 joint;  // where it hangs from its parent
};

// Hips, legs, spine, arms and head in the rig's muscle order.
const Part kParts[16] = {
    {-1, {0, 1.0f, 0}, Shape::Box, {0.3f, 0.2f, 0.2f}, 10, {}},
    {0, {-0.1f, 0.75f, 0}, Shape::CapsuleY, {0.07f, 0.45f, 0}, 6, {-0.1f, 0.975f, 0}},
    {1, {-0.1f, 0.3f, 0}, Shape::CapsuleY, {0.06f, 0.45f, 0}, 4, {-0.1f, 0.525f, 0}},
    {2, {-0.1f, 0.04f, 0.05f}, Shape::Box, {0.1f, 0.08f, 0.2f}, 1, {-0.1f, 0.075f, 0}},
    {0, {0.1f, 0.75f, 0}, Shape::CapsuleY, {0.07f, 0.45f, 0}, 6, {0.1f, 0.975f, 0}},
    {4, {0.1f, 0.3f, 0}, Shape::CapsuleY, {0.06f, 0.45f, 0}, 4, {0.1f, 0.525f, 0}},
    {5, {0.1f, 0.04f, 0.05f}, Shape::Box, {0.1f, 0.08f, 0.2f}, 1, {0.1f, 0.075f, 0}},
    {0, {0, 1.22f, 0}, Shape::Box, {0.28f, 0.2f, 0.18f}, 8, {0, 1.11f, 0}},
    {7, {0, 1.44f, 0}, Shape::Box, {0.32f, 0.22f, 0.2f}, 8, {0, 1.33f, 0}},
    {8, {-0.33f, 1.5f, 0}, Shape::CapsuleX, {0.05f, 0.3f, 0}, 2, {-0.18f, 1.5f, 0}},
    {9, {-0.62f, 1.5f, 0}, Shape::CapsuleX, {0.045f, 0.28f, 0}, 1.5f, {-0.48f, 1.5f, 0}},
    {10, {-0.83f, 1.5f, 0}, Shape::Box, {0.12f, 0.05f, 0.08f}, 0.5f, {-0.76f, 1.5f, 0}},
    {8, {0, 1.7f, 0}, Shape::Sphere, {0.11f, 0, 0}, 4, {0, 1.57f, 0}},
    {8, {0.33f, 1.5f, 0}, Shape::CapsuleX, {0.05f, 0.3f, 0}, 2, {0.18f, 1.5f, 0}},
    {13, {0.62f, 1.5f, 0}, Shape::CapsuleX, {0.045f, 0.28f, 0}, 1.5f, {0.48f, 1.5f, 0}},
    {14, {0.83f, 1.5f, 0}, Shape::Box, {0.12f, 0.05f, 0.08f}, 0.5f, {0.76f, 1.5f, 0}},
};

constexpr int kDolls = 20;
constexpr int kSteps = 150;
constexpr float kDt = 0.02f;
constexpr float kPi = 3.14159265f;

struct Limits {
  float lowX = -40, highX = 60, y = 30, z = 30;  // degrees
  float spring = 200, damper = 10;
};

Vector3 dollOrigin(int i) { return {1.5f * static_cast<float>(i % 5), 1.0f, 1.5f * static_cast<float>(i / 5)}; }

// --- through the engine ---------------------------------------------------------------------------

void buildEngineDoll(const Vector3& origin) {
  engine::GameObject& root = engine::createGameObject("Doll");
  engine::GameObject* parts[16] = {};
  const Limits lim;
  for (int i = 0; i < 16; ++i) {
    const Part& p = kParts[i];
    engine::Transform* parent = p.parent < 0 ? &root.transform() : &parts[p.parent]->transform();
    engine::GameObject& g = engine::createGameObject("Part", parent);
    g.transform().setPosition(origin + p.position);
    switch (p.shape) {
      case Shape::Box: g.addComponent<engine::BoxCollider>().setSize(p.size); break;
      case Shape::Sphere: g.addComponent<engine::SphereCollider>().setRadius(p.size.x); break;
      case Shape::CapsuleX:
      case Shape::CapsuleY: {
        auto& c = g.addComponent<engine::CapsuleCollider>();
        c.setRadius(p.size.x);
        c.setHeight(p.size.y);
        c.setDirection(p.shape == Shape::CapsuleX ? 0 : 1);
        break;
      }
    }
    auto& rb = g.addComponent<engine::Rigidbody>();
    rb.setMass(p.mass);
    if (p.parent >= 0) {
      auto& j = g.addComponent<engine::ConfigurableJoint>();
      j.connectedBody = parts[p.parent]->getComponent<engine::Rigidbody>();
      j.anchor = p.joint - p.position;
      j.xMotion = j.yMotion = j.zMotion = engine::ConfigurableJointMotion::Locked;
      j.angularXMotion = j.angularYMotion = j.angularZMotion = engine::ConfigurableJointMotion::Limited;
      j.lowAngularXLimit.limit = lim.lowX;
      j.highAngularXLimit.limit = lim.highX;
      j.angularYLimit.limit = lim.y;
      j.angularZLimit.limit = lim.z;
      j.angularXDrive.positionSpring = lim.spring;
      j.angularXDrive.positionDamper = lim.damper;
      j.angularYZDrive = j.angularXDrive;
    }
    parts[i] = &g;
  }
}

double engineRun() {
  engine::RuntimeOptions o;
  o.frameTime = kDt;  // one physics step a frame
  engine::Runtime rt(o);
  engine::GameObject& floor = engine::createGameObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<engine::BoxCollider>().setSize({40, 1, 40});
  for (int d = 0; d < kDolls; ++d) buildEngineDoll(dollOrigin(d));
  auto* world = rt.module<engine::PhysicsWorld>();
  rt.frame();  // builds every body and joint
  double seconds = 0.0;
  for (int s = 0; s < kSteps; ++s) {
    const auto start = std::chrono::steady_clock::now();
    world->physicsStep(kDt);
    world->physicsEvents();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds;
}

// --- bare Bullet ------------------------------------------------------------------------------------

struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;

  ~BareWorld() {
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }

  btRigidBody* body(btCollisionShape* shape, float mass, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    info.m_friction = 0.6f;
    info.m_angularDamping = 0.05f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* b = bodies.back().get();
    b->setSleepingThresholds(0.1f, 0.1f);
    world.addRigidBody(b);
    return b;
  }

  void doll(const Vector3& origin) {
    btRigidBody* parts[16] = {};
    const Limits lim;
    const float r = kPi / 180.0f;
    for (int i = 0; i < 16; ++i) {
      const Part& p = kParts[i];
      switch (p.shape) {
        case Shape::Box:
          shapes.push_back(std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f));
          break;
        case Shape::Sphere: shapes.push_back(std::make_unique<btSphereShape>(p.size.x)); break;
        case Shape::CapsuleX:
          shapes.push_back(std::make_unique<btCapsuleShapeX>(p.size.x, p.size.y - 2 * p.size.x));
          break;
        case Shape::CapsuleY:
          shapes.push_back(std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2 * p.size.x));
          break;
      }
      const Vector3 at = origin + p.position;
      parts[i] = body(shapes.back().get(), p.mass, btVector3(at.x, at.y, at.z));
      if (p.parent < 0) continue;
      const Vector3 pj = p.joint - kParts[p.parent].position;
      const Vector3 cj = p.joint - p.position;
      btTransform inParent(btQuaternion::getIdentity(), btVector3(pj.x, pj.y, pj.z));
      btTransform inChild(btQuaternion::getIdentity(), btVector3(cj.x, cj.y, cj.z));
      auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*parts[p.parent], *parts[i], inParent, inChild);
      for (int a = 0; a < 6; ++a) c->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, a);  // as the engine sets its stops
      for (int a = 0; a < 3; ++a) c->setLimit(a, 0, 0);
      c->setLimit(3, -lim.highX * r, -lim.lowX * r);
      c->setLimit(4, -lim.y * r, lim.y * r);
      c->setLimit(5, -lim.z * r, lim.z * r);
      for (int a = 3; a < 6; ++a) {
        c->enableSpring(a, true);
        c->setStiffness(a, lim.spring);
        c->setDamping(a, lim.damper);
        c->setEquilibriumPoint(a, 0);
      }
      world.addConstraint(c.get(), true);
      joints.push_back(std::move(c));
    }
  }
};

double bareRun() {
  BareWorld w;
  w.world.setGravity(btVector3(0, -9.81f, 0));
  w.shapes.push_back(std::make_unique<btBoxShape>(btVector3(20, 0.5f, 20)));
  w.body(w.shapes.back().get(), 0, btVector3(0, -0.5f, 0));
  for (int d = 0; d < kDolls; ++d) w.doll(dollOrigin(d));
  w.world.stepSimulation(kDt, 0, kDt);  // matches the engine's building frame
  double seconds = 0.0;
  for (int s = 0; s < kSteps; ++s) {
    const auto start = std::chrono::steady_clock::now();
    w.world.stepSimulation(kDt, 0, kDt);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds;
}

void BM_PhysicsOverhead20Ragdolls(benchmark::State& state) {
  double ours = 1e30, bare = 1e30;
  for (auto _ : state) {
    // Alternating runs, best of each: the machine is shared and noisy.
    ours = std::min(ours, engineRun());
    bare = std::min(bare, bareRun());
  }
  state.counters["engine_ms"] = ours * 1e3;
  state.counters["bare_ms"] = bare * 1e3;
  static bool printed = false;
  if (!printed && state.iterations() >= 5) {
    printed = true;
    std::printf("figure physics_overhead_ratio %.3f ratio\n", ours / bare);
  }
}
BENCHMARK(BM_PhysicsOverhead20Ragdolls)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

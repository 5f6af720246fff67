// Soft-body overhead: a ball of about 500 particles dropped onto the standing rag doll, stepped
// through the engine's solver and, beside it in the same run, as a bare Bullet soft body with
// the same particles, springs and settings in Bullet's own soft-rigid world, against copies of
// the doll's shapes that follow the doll. Prints `figure softbody_overhead_ratio` (engine time
// over bare time, soft-body steps only).
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "figure.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/softbody/soft_body.h"
#include "platform/softbody/soft_body_solver.h"

namespace {

bench::Figure softBodyFigure{"softbody_overhead_ratio", "ratio"};

constexpr int kWarmup = 40;
constexpr int kSteps = 150;
constexpr float kDt = 0.02f;
// Against the doll's shins, on the floor: the ball leans on the doll for the whole run.
const engine::Vector3 kDrop{0.0f, 0.31f, -0.3f};

std::shared_ptr<engine::Mesh> ballMesh() { return engine::Mesh::sphere(0.3f, 32, 17); }

// Bullet's own soft-rigid world with static copies of the engine world's shapes.
struct BareWorld {
  btSoftBodyRigidBodyCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btSoftRigidDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::pair<const btCollisionObject*, std::unique_ptr<btCollisionObject>>> copies;
  std::unique_ptr<btSoftBody> ball;

  explicit BareWorld(const btCollisionWorld& engineWorld) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getWorldInfo().m_gravity = btVector3(0, -9.81f, 0);
    world.setForceUpdateAllAabbs(false);
    for (int i = 0; i < engineWorld.getNumCollisionObjects(); ++i) {
      const btCollisionObject* original = engineWorld.getCollisionObjectArray()[i];
      if (!original->hasContactResponse()) continue;
      auto copy = std::make_unique<btCollisionObject>();
      copy->setCollisionShape(const_cast<btCollisionShape*>(original->getCollisionShape()));
      copy->setWorldTransform(original->getWorldTransform());
      copy->setFriction(original->getFriction());
      world.addCollisionObject(copy.get());
      copies.emplace_back(original, std::move(copy));
    }
    engine::SoftBodyShape shape;
    std::string why;
    engine::SoftBodyShape::build(*ballMesh(), engine::SoftBodyKind::Volume, shape, why);
    std::vector<btScalar> points;
    for (const engine::Vector3& p : shape.particles) {
      const engine::Vector3 w = p + kDrop;
      points.insert(points.end(), {w.x, w.y, w.z});
    }
    ball.reset(btSoftBodyHelpers::CreateFromTriMesh(world.getWorldInfo(), points.data(), shape.triangles.data(),
                                                    static_cast<int>(shape.triangles.size() / 3), false));
    const engine::SoftBody defaults;
    btSoftBody::Config& cfg = ball->m_cfg;
    cfg.kDP = defaults.damping;
    cfg.kDF = defaults.friction;
    cfg.kMT = defaults.shapeMatching;
    cfg.kPR = defaults.pressure;
    cfg.kVC = defaults.volumeStiffness;
    cfg.piterations = defaults.iterations;
    cfg.collisions = btSoftBody::fCollision::SDF_RS;
    ball->m_materials[0]->m_kLST = defaults.stiffness;
    ball->m_materials[0]->m_kAST = defaults.stiffness;
    ball->setTotalMass(defaults.mass, false);
    ball->setPose(true, false);
    ball->getCollisionShape()->setMargin(0.02f);
    world.addSoftBody(ball.get());
  }
  ~BareWorld() {
    world.removeSoftBody(ball.get());
    for (auto& c : copies) world.removeCollisionObject(c.second.get());
  }
  // The doll moves in the engine's world; its copies go where it went.
  void follow() {
    for (auto& c : copies) c.second->setWorldTransform(c.first->getWorldTransform());
  }
};

void run(double& ours, double& bare, int& touching) {
  engine::Runtime rt;
  engine::GameObject& floor = engine::createGameObject("Floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<engine::BoxCollider>().setSize({20, 1, 20});
  engine::instantiate(rt.prefab("character"));
  engine::GameObject& solverObject = engine::createGameObject("Solver");
  auto& solver = solverObject.addComponent<engine::SoftBodySolver>();
  engine::GameObject& ballObject = engine::createGameObject("Ball");
  ballObject.transform().setPosition(kDrop);
  ballObject.transform().setParent(&solverObject.transform());
  ballObject.addComponent<engine::MeshFilter>().setMesh(ballMesh());
  auto& ball = ballObject.addComponent<engine::SoftBody>();
  rt.frame();  // builds the doll's bodies

  auto* native = static_cast<btCollisionWorld*>(rt.module<engine::PhysicsWorld>()->nativeWorld());
  BareWorld reference(*native);
  ours = bare = 0.0;
  for (int s = 0; s < kWarmup + kSteps; ++s) {
    rt.frame();
    reference.follow();
    const auto a = std::chrono::steady_clock::now();
    solver.step(kDt, 1);
    const auto b = std::chrono::steady_clock::now();
    reference.world.stepSimulation(kDt, 0, kDt);
    const auto c = std::chrono::steady_clock::now();
    if (s < kWarmup) continue;
    ours += std::chrono::duration<double>(b - a).count();
    bare += std::chrono::duration<double>(c - b).count();
  }
  touching = 0;
  for (int i = 0; i < ball.particleCount(); ++i) touching += ball.particlePosition(i).z > -0.12f ? 1 : 0;
}

void BM_SoftBodyOverheadOnTheDoll(benchmark::State& state) {
  double ours = 1e30, bare = 1e30;
  int touching = 0;
  for (auto _ : state) {
    double o = 0, b = 0;
    run(o, b, touching);
    // Best of each: the machine is shared and noisy.
    ours = std::min(ours, o);
    bare = std::min(bare, b);
  }
  state.counters["engine_ms"] = ours * 1e3;
  state.counters["bare_ms"] = bare * 1e3;
  state.counters["particles_by_doll"] = touching;
  softBodyFigure.value = ours / bare;
}
BENCHMARK(BM_SoftBodyOverheadOnTheDoll)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

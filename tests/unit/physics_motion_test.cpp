// Rigid-body motion: falling, forces, kinematic bodies, constraints, compound bodies and
// interpolation, checked against what the bodies should do rather than how the code does it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "physics_support.h"

using namespace physics_test;

ENGINE_COMPONENT_NAMED(physics_test::ContactLog, "ContactLog")

namespace {

// --- motion ---------------------------------------------------------------------------------------

TEST(PhysicsMotion, DroppedBallFallsAsHalfGTSquared) {
  World w;
  GameObject& g = ball("Ball", {0, 50, 0}, 0.25f, 2.0f);
  const float t = 2.0f;
  w.steps(static_cast<int>(t / 0.02f + 0.5f));
  const float fallen = 50.0f - g.transform().position().y;
  EXPECT_NEAR(fallen, 0.5f * kG * t * t, 0.02f * 0.5f * kG * t * t);
  EXPECT_NEAR(g.getComponent<Rigidbody>()->velocity().y, -kG * t, 0.02f * kG * t);
}

// The starting motion a scene gives a body is what its speed reads before the first step, and
// the motion it starts with (reading it then used to spin for ever).
TEST(PhysicsMotion, ABodyStartsWithTheVelocityAndSpinItWasGiven) {
  World w;
  Physics::setGravity({0, 0, 0});
  Rigidbody& rb = *ball("Ball", {0, 0, 0}, 0.25f, 1.0f).getComponent<Rigidbody>();
  rb.setVelocity({3, 0, 0});
  rb.setAngularVelocity({0, 0, 2});
  EXPECT_EQ(rb.velocity(), Vector3(3, 0, 0));
  EXPECT_EQ(rb.angularVelocity(), Vector3(0, 0, 2));
  w.steps(10);
  EXPECT_NEAR(rb.transform().position().x, 3.0f * 0.2f, 0.02f);
  EXPECT_NEAR(rb.angularVelocity().z, 2.0f, 0.05f);
}

TEST(PhysicsMotion, ForceModesChangeVelocityByTheirDefinitions) {
  struct Case {
    ForceMode mode;
    float mass, amount, expectedSpeed;
  };
  const float dt = 0.02f;
  const Case cases[] = {
      {ForceMode::Impulse, 2.0f, 3.0f, 1.5f},  // J / m
      {ForceMode::Impulse, 0.5f, 3.0f, 6.0f},
      {ForceMode::VelocityChange, 4.0f, 3.0f, 3.0f},         // mass ignored
      {ForceMode::Force, 2.0f, 100.0f, 100.0f * dt / 2.0f},  // F dt / m over one step
      {ForceMode::Acceleration, 5.0f, 50.0f, 50.0f * dt},    // a dt over one step
  };
  for (const Case& c : cases) {
    World w;
    GameObject& g = ball("Ball", {0, 0, 0}, 0.5f, c.mass);
    auto& rb = *g.getComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setAngularDrag(0.0f);
    rb.addForce({c.amount, 0, 0}, c.mode);
    w.steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode) << " mass " << c.mass;
  }
}

TEST(PhysicsMotion, ExplosionFallsOffLinearlyAndStopsAtItsRadius) {
  World w;
  const float radius = 5.0f;
  std::vector<Rigidbody*> bodies;
  for (float d : {1.0f, 3.0f, 6.0f}) {
    GameObject& g = ball("At" + std::to_string(d), {d, 0, 0}, 0.1f, 1.0f);
    g.getComponent<Rigidbody>()->setUseGravity(false);
    bodies.push_back(g.getComponent<Rigidbody>());
  }
  for (Rigidbody* rb : bodies) rb->addExplosionForce(10.0f, {0, 0, 0}, radius, 0.0f, ForceMode::Impulse);
  EXPECT_NEAR(bodies[0]->velocity().x, 10.0f * (1.0f - 1.0f / radius), 1e-4f);
  EXPECT_NEAR(bodies[1]->velocity().x, 10.0f * (1.0f - 3.0f / radius), 1e-4f);
  EXPECT_EQ(glm::length(bodies[2]->velocity()), 0.0f);
  EXPECT_NEAR(bodies[0]->velocity().y, 0.0f, 1e-6f);

  // The upward modifier lowers the centre, so a body level with it is thrown upwards too.
  bodies[1]->setVelocity(Vector3(0.0f));
  bodies[1]->addExplosionForce(10.0f, {0, 0, 0}, radius, 1.0f, ForceMode::Impulse);
  EXPECT_GT(bodies[1]->velocity().y, 0.0f);
}

TEST(PhysicsMotion, KinematicBodyPushesDynamicOnesAndIsNotPushedBack) {
  World w;
  floorAt(0.0f);
  GameObject& pusher = box("Pusher", {-2, 0.5f, 0}, {1, 1, 1}, 1.0f);
  auto& kin = *pusher.getComponent<Rigidbody>();
  kin.setIsKinematic(true);
  GameObject& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
  w.steps(5);
  for (int i = 1; i <= 100; ++i) {
    kin.movePosition({-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f});
    w.steps(1);
    ASSERT_NEAR(pusher.transform().position().x, -2.0f + 0.04f * static_cast<float>(i), 1e-4f) << "step " << i;
  }
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);
  EXPECT_GT(crate.transform().position().x, 1.9f);  // pushed ahead of the pusher's face
}

TEST(PhysicsMotion, ConstraintsFreezeAxesAndConstantForcePushesEveryStep) {
  World w;
  GameObject& g = ball("Ball", {0, 0, 0}, 0.5f, 2.0f);
  auto& rb = *g.getComponent<Rigidbody>();
  rb.setConstraints(kFreezePositionY | kFreezeRotation);
  g.addComponent<ConstantForce>().force = {4.0f, 0, 0};
  w.steps(50);
  EXPECT_NEAR(g.transform().position().y, 0.0f, 1e-6f);
  EXPECT_NEAR(rb.velocity().x, 4.0f / 2.0f * 1.0f, 1e-3f);  // a = F / m for one second
}

TEST(PhysicsMotion, CollidersOnChildrenJoinTheirParentsBody) {
  World w;
  floorAt(0.0f);
  GameObject& root = createGameObject("Dumbbell");
  root.transform().setPosition({0, 3, 0});
  auto& rb = root.addComponent<Rigidbody>();
  rb.setMass(3.0f);
  for (float x : {-1.0f, 1.0f}) {
    GameObject& end = createGameObject(x < 0 ? "Left" : "Right", &root.transform());
    end.transform().setLocalPosition({x, 0, 0});
    end.addComponent<SphereCollider>().setRadius(0.5f);
  }
  ContactLog& log = root.addComponent<ContactLog>();
  auto* left = root.transform().find("Left")->gameObject().getComponent<SphereCollider>();
  EXPECT_EQ(left->attachedRigidbody(), &rb);
  EXPECT_NEAR(rb.worldCenterOfMass().x, 0.0f, 1e-5f);
  w.steps(100);
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);  // resting on both balls
  EXPECT_NEAR(root.transform().find("Left")->position().x, -1.0f, 0.01f);
  ASSERT_GE(log.collisionEnter, 1);  // the body's object hears its children's contacts
  ASSERT_FALSE(log.firstEnter.contacts.empty());
  EXPECT_EQ(log.firstEnter.contacts[0].thisCollider->gameObject().parent(), &root);  // named by the part that touched
  EXPECT_EQ(log.firstEnter.contacts[0].otherCollider->gameObject().name(), "Floor");
}

TEST(PhysicsMotion, InterpolatedTransformsTrailTheBodyBetweenSteps) {
  RuntimeOptions o = World::options();
  o.frameTime = 1.0 / 60.0;  // three frames to two physics steps
  Runtime rt(o);
  GameObject& g = ball("Ball", {0, 10, 0}, 0.25f, 1.0f);
  auto& rb = *g.getComponent<Rigidbody>();
  rb.setInterpolation(RigidbodyInterpolation::Interpolate);
  float last = 10.0f;
  for (int i = 0; i < 60; ++i) {
    rt.frame();
    const float shown = g.transform().position().y;
    EXPECT_GE(shown, rb.position().y - 1e-5f);                             // never ahead of the simulation
    EXPECT_LT(shown - rb.position().y, -rb.velocity().y * 0.02f + 1e-4f);  // at most a step behind
    EXPECT_LE(shown, last + 1e-5f);                                        // moving smoothly one way
    last = shown;
  }
}

TEST(PhysicsMotion, ResizingABodysColliderWhileItRestsTakesEffect) {
  World w;
  floorAt(0.0f);
  GameObject& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
  w.steps(20);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  crate.getComponent<BoxCollider>()->setSize({1, 3, 1});
  crate.getComponent<BoxCollider>()->setCenter({0, 1, 0});
  w.steps(60);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);  // the taller box stands on its old base
  EXPECT_NEAR(crate.getComponent<Rigidbody>()->worldCenterOfMass().y, 1.5f, 0.03f);  // its centre, a metre up
}

}  // namespace

// Contacts, triggers and pointer handlers on colliders: what the physics calls deliver, and when.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "physics_support.h"

using namespace physics_test;

namespace {

// --- contacts -------------------------------------------------------------------------------------

TEST(PhysicsContacts, BodyPassingThroughATriggerEntersStaysAndExitsOnce) {
  World w;
  GameObject& zone = box("Zone", {0, 0, 0}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->setIsTrigger(true);
  ContactLog& zoneLog = zone.addComponent<ContactLog>();
  GameObject& g = ball("Ball", {-3, 0, 0}, 0.25f, 1.0f);
  ContactLog& ballLog = g.addComponent<ContactLog>();
  auto& rb = *g.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({5, 0, 0});
  w.steps(100);  // six metres at 5 m/s: through and out
  for (ContactLog* log : {&zoneLog, &ballLog}) {
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(log->triggerExit, 1);
    // Inside for 2.5 m at 0.1 m a step: about 25 steps, the first of which is the enter.
    EXPECT_NEAR(log->triggerStay, 24, 2);
    EXPECT_EQ(log->collisionEnter, 0);
  }
  EXPECT_EQ(zoneLog.others, std::vector<std::string>{"Ball"});
  EXPECT_GT(g.transform().position().x, 2.0f);  // a trigger does not stop anything
}

TEST(PhysicsContacts, TriggerCarriedByAKinematicBodyReportsWhatItSweepsOver) {
  World w;
  GameObject& crate = box("Crate", {0, 0, 0}, {1, 1, 1});
  ContactLog& crateLog = crate.addComponent<ContactLog>();
  GameObject& carrier = createGameObject("Carrier");
  carrier.transform().setPosition({-3, 0, 0});
  carrier.addComponent<Rigidbody>().setIsKinematic(true);
  GameObject& sensor = createGameObject("Sensor", &carrier.transform());
  sensor.addComponent<SphereCollider>().setIsTrigger(true);
  ContactLog& carrierLog = carrier.addComponent<ContactLog>();
  for (int i = 1; i <= 60; ++i) {
    carrier.getComponent<Rigidbody>()->movePosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
    w.steps(1);
  }
  EXPECT_EQ(crateLog.triggerEnter, 1);
  EXPECT_EQ(crateLog.triggerExit, 1);
  EXPECT_EQ(carrierLog.triggerEnter, 1);  // the body's object hears its child's trigger
  EXPECT_EQ(carrierLog.others, std::vector<std::string>{"Crate"});
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 1e-6f);
}

TEST(PhysicsContacts, DroppedBoxReportsAnImpulseNearMassTimesSpeed) {
  World w;
  GameObject& ground = floorAt(0.0f);
  const float mass = 3.0f, height = 2.0f;
  GameObject& crate = box("Crate", {0, 0.5f + height, 0}, {1, 1, 1}, mass);
  ContactLog& log = crate.addComponent<ContactLog>();
  ContactLog& groundLog = ground.addComponent<ContactLog>();
  w.steps(60);
  ASSERT_EQ(log.collisionEnter, 1);
  const float speed = std::sqrt(2.0f * kG * height);
  EXPECT_NEAR(log.firstEnter.impulse.y, mass * speed, 0.2f * mass * speed);
  EXPECT_NEAR(glm::length(log.firstEnter.relativeVelocity), speed, 0.1f * speed);
  EXPECT_EQ(log.firstEnter.gameObject, &ground);
  EXPECT_EQ(log.firstEnter.rigidbody, nullptr);
  ASSERT_FALSE(log.firstEnter.contacts.empty());
  EXPECT_NEAR(log.firstEnter.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the box
  EXPECT_NEAR(log.firstEnter.contacts[0].point.y, 0.0f, 0.05f);
  // The floor hears the same collision, seen from its side.
  ASSERT_EQ(groundLog.collisionEnter, 1);
  EXPECT_NEAR(groundLog.firstEnter.impulse.y, -log.firstEnter.impulse.y, 1e-4f);
  EXPECT_EQ(groundLog.firstEnter.rigidbody, crate.getComponent<Rigidbody>());
  EXPECT_GT(log.collisionStay, 10);  // resting on it
  EXPECT_EQ(log.collisionExit, 0);
}

TEST(PhysicsContacts, IgnoredPairsPassThroughEachOther) {
  for (bool ignore : {false, true}) {
    World w;
    GameObject& ground = floorAt(0.0f);
    GameObject& g = ball("Ball", {0, 2, 0}, 0.5f, 1.0f);
    ContactLog& log = g.addComponent<ContactLog>();
    Physics::ignoreCollision(*g.getComponent<Collider>(), *ground.getComponent<Collider>(), ignore);
    EXPECT_EQ(Physics::getIgnoreCollision(*ground.getComponent<Collider>(), *g.getComponent<Collider>()), ignore);
    // Other ignored pairs going with their colliders (as a level's doll does) leave this one be.
    for (float x : {3.0f, 6.0f}) {
      GameObject& other = ball("Other", {x, 2, 0}, 0.5f, 1.0f);
      Physics::ignoreCollision(*other.getComponent<Collider>(), *ground.getComponent<Collider>(), true);
      engine::destroy(other);
    }
    w.steps(60);
    if (ignore) {
      EXPECT_LT(g.transform().position().y, -2.0f);
      EXPECT_EQ(log.collisionEnter, 0);
    } else {
      EXPECT_NEAR(g.transform().position().y, 0.5f, 0.02f);
      EXPECT_EQ(log.collisionEnter, 1);
    }
  }
}

TEST(PhysicsContacts, DestroyingObjectsInsideContactCallsIsSafe) {
  World w;
  floorAt(0.0f);
  GameObject& a = ball("A", {0, 1, 0}, 0.5f, 1.0f);
  a.addComponent<ContactLog>().destroyOtherOnEnter = true;
  GameObject& b = ball("B", {0, 2.2f, 0}, 0.5f, 1.0f);
  auto& joint = b.addComponent<FixedJoint>();
  joint.connectedBody = a.getComponent<Rigidbody>();
  Ref<GameObject> floorRef = findGameObject("Floor");
  w.steps(60);
  EXPECT_FALSE(floorRef);  // destroyed by A's first contact
  EXPECT_LT(a.transform().position().y, -1.0f);
}

// Who listens is worked out once and kept; a listener that arrives, or a collider that changes
// body without any object changing, must still be heard from the next step on.
TEST(PhysicsContacts, ListenersAreFoundAgainWhenComponentsOrBodiesChange) {
  World w;
  GameObject& holder = createGameObject("Holder");
  holder.addComponent<Rigidbody>().setIsKinematic(true);
  GameObject& shelf = createGameObject("Shelf", &holder.transform());
  shelf.addComponent<BoxCollider>().setSize({4, 1, 4});
  auto& own = shelf.addComponent<Rigidbody>();
  own.setIsKinematic(true);
  GameObject& g = ball("Ball", {0, 1.0f, 0}, 0.5f, 1.0f);
  w.steps(30);  // at rest on the shelf, nobody listening
  ASSERT_NEAR(g.transform().position().y, 1.0f, 0.02f);

  ContactLog& ballLog = g.addComponent<ContactLog>();
  w.steps(5);
  EXPECT_GE(ballLog.collisionStay, 4);

  // The shelf is its own body: the holder's object is not told.
  ContactLog& holderLog = holder.addComponent<ContactLog>();
  w.steps(5);
  EXPECT_EQ(holderLog.collisionStay, 0);

  // Now the shelf is part of the holder's body, and the holder hears it.
  own.setEnabled(false);
  w.steps(5);
  EXPECT_GE(holderLog.collisionStay, 4);
  EXPECT_NEAR(g.transform().position().y, 1.0f, 0.02f);
}

// --- pointer --------------------------------------------------------------------------------------

TEST(PhysicsPointer, PressDragAndReleaseReachTheColliderUnderThePointer) {
  World w;
  GameObject& cam = createGameObject("Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  GameObject& target = box("Target", {0, 0, 0}, {1, 1, 1});
  ContactLog& log = target.addComponent<ContactLog>();
  GameObject& other = box("Other", {3, 0, 0}, {1, 1, 1});
  ContactLog& otherLog = other.addComponent<ContactLog>();
  InputState& in = w.rt.input();
  const Vector2 centre(in.screenWidth() / 2.0f, in.screenHeight() / 2.0f);
  in.pointerDown(centre);
  w.steps(1);
  in.pointerMove(centre + Vector2(200, 0));  // dragged off the target: the drag still goes to it
  w.steps(3);
  in.pointerUp(centre + Vector2(200, 0));
  w.steps(1);
  EXPECT_EQ(log.mouseDown, 1);
  EXPECT_EQ(log.mouseDrag, 3);
  EXPECT_EQ(log.mouseUp, 1);
  EXPECT_EQ(otherLog.mouseDown + otherLog.mouseDrag + otherLog.mouseUp, 0);
}

}  // namespace

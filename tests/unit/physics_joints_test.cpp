// Joints: fixed, configurable, hinge and spring joints hold, drive, swing and break as they say.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "physics_support.h"

using namespace physics_test;

namespace {

// --- joints ---------------------------------------------------------------------------------------

TEST(PhysicsJoints, FixedJointHoldsBelowItsBreakForceAndBreaksOnceAbove) {
  const float mass = 2.0f;
  const float weight = mass * kG;
  struct Case {
    float loadShare;  // the hanging weight over the break force
    bool late;        // the break force comes after the joint has held, unbreakable, for a while
  };
  for (const Case c : {Case{0.9f, false}, Case{1.1f, false}, Case{0.9f, true}, Case{1.1f, true}}) {
    SCOPED_TRACE(testing::Message() << "load " << c.loadShare << (c.late ? ", late" : ""));
    const float loadShare = c.loadShare;
    World w;
    GameObject& g = ball("Weight", {0, 5, 0}, 0.2f, mass);
    auto& joint = g.addComponent<FixedJoint>();
    ContactLog& log = g.addComponent<ContactLog>();
    // Tells whether the joint still exists after the steps. The plain reference joint is read
    // after stepping only in the branch where the joint held, because a broken joint is gone.
    Ref<Joint> ref(joint);
    if (c.late) {
      w.steps(20);
      EXPECT_EQ(glm::length(joint.currentForce()), 0.0f);  // not measured on an unbreakable joint
    }
    // The weight is 2 * 9.81 = 19.62, so a load share of 0.9 gives a break force of 21.8, which
    // holds, and 1.1 gives about 17.8, which the hanging weight exceeds.
    joint.breakForce = weight / loadShare;
    w.steps(50);
    if (loadShare < 1.0f) {
      EXPECT_TRUE(ref);
      EXPECT_TRUE(log.breaks.empty());
      EXPECT_NEAR(g.transform().position().y, 5.0f, 1e-3f);
      EXPECT_NEAR(glm::length(joint.currentForce()), weight, 0.02f * weight);
    } else {
      EXPECT_FALSE(ref);
      ASSERT_EQ(log.breaks.size(), 1u);
      EXPECT_GT(log.breaks[0], weight / loadShare);
      // Fifty steps are one second, in which a free body drops about 4.9, so being below 4.0
      // leaves ample margin for a break some steps in.
      EXPECT_LT(g.transform().position().y, 4.0f);  // falling free
    }
  }
}

TEST(PhysicsJoints, DestroyingEitherBodyOfAJointIsSafe) {
  for (bool destroyConnected : {false, true}) {
    World w;
    GameObject& top = box("Top", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    top.getComponent<Rigidbody>()->setIsKinematic(true);
    GameObject& low = box("Low", {0, 4, 0}, {0.5f, 0.5f, 0.5f}, 1.0f);
    auto& joint = low.addComponent<HingeJoint>();
    joint.connectedBody = top.getComponent<Rigidbody>();
    // In world terms this is y 4.5, midway between Low's top face at 4.25 and Top's bottom face at
    // 4.75, so the hinge and not contact carries Low.
    joint.anchor = {0, 0.5f, 0};
    w.steps(10);
    EXPECT_NEAR(low.transform().position().y, 4.0f, 0.01f);
    // Only the Rigidbody component is destroyed, so both objects and their transforms remain
    // readable. When Low loses its own body there is no position to check, and the test is that
    // stepping goes on.
    if (destroyConnected)
      destroy(*top.getComponent<Rigidbody>());
    else
      destroy(*low.getComponent<Rigidbody>());
    w.steps(30);
    if (destroyConnected) {
      // Thirty steps are 0.6 s, a free fall of about 1.8 from 4.0.
      EXPECT_LT(low.transform().position().y, 3.0f);  // nothing holds it any more
    }
  }
}

TEST(PhysicsJoints, ConfigurableDriveTurnsTheBodyToItsTargetRotation) {
  World w;
  Physics::setGravity({0, 0, 0});
  GameObject& g = box("Limb", {0, 0, 0}, {0.2f, 1.0f, 0.2f}, 1.0f);
  auto& joint = g.addComponent<ConfigurableJoint>();
  joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  joint.angularXDrive.positionSpring = 50.0f;
  joint.angularXDrive.positionDamper = 5.0f;
  joint.angularYZDrive = joint.angularXDrive;
  joint.rebuild();
  // Drives and locked axes are set before rebuild(), while the target is given after it and
  // changed again in the loop below with no further rebuild. Each new target starts from the pose
  // the last one left.
  joint.targetRotation = eulerDegrees({30, 0, 0});
  w.steps(150);
  EXPECT_NEAR(g.transform().eulerAngles().x, 30.0f, 1.0f);
  for (const Vector3 degrees : {Vector3(0, 0, -45), Vector3(20, 0, -30), Vector3(-15, 25, 10)}) {
    joint.targetRotation = eulerDegrees(degrees);
    w.steps(150);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.9995 allows about 3.6 degrees of
    // error.
    EXPECT_GT(std::abs(glm::dot(g.transform().rotation(), joint.targetRotation)), 0.9995f)
        << degrees.x << " " << degrees.y << " " << degrees.z;
  }
}

TEST(PhysicsJoints, HingeSwingsOnlyAboutItsAxisWithinItsLimits) {
  World w;
  GameObject& g = box("Door", {1, 0, 0}, {2, 0.1f, 0.1f}, 1.0f);
  auto& hinge = g.addComponent<HingeJoint>();
  // The door's centre is at x = 1, so this local anchor lies at the world origin. Gravity on the
  // centre then turns the door clockwise about +z, towards the negative limit.
  hinge.anchor = {-1, 0, 0};
  hinge.axis = {0, 0, 1};
  hinge.useLimits = true;
  hinge.limits.min = -30.0f;
  hinge.limits.max = 60.0f;
  hinge.rebuild();
  w.steps(100);
  EXPECT_NEAR(hinge.angle(), -30.0f, 2.0f);  // swung down onto its lower limit
  EXPECT_NEAR(g.transform().position().z, 0.0f, 1e-3f);
  const Vector3 tip = g.transform().transformPoint({-1, 0, 0});
  EXPECT_NEAR(glm::length(tip), 0.0f, 0.01f);  // still on its anchor
}

TEST(PhysicsJoints, HingeMotorAndSpringTurnItTheWayTheySay) {
  for (bool useMotor : {true, false}) {
    World w;
    Physics::setGravity({0, 0, 0});
    GameObject& g = box("Wheel", {0, 0, 0}, {1, 1, 0.2f}, 1.0f);
    auto& hinge = g.addComponent<HingeJoint>();
    hinge.axis = {0, 0, 1};
    hinge.useMotor = useMotor;
    // The motor's 90 is in degrees per second, as the comparison with the body's angular velocity
    // in radians shows. The spring's 40 is the angle in degrees where the hinge should settle.
    hinge.motor = {90.0f, 50.0f, false};
    hinge.useSpring = !useMotor;
    hinge.spring = {20.0f, 2.0f, 40.0f};
    hinge.rebuild();
    w.steps(100);
    if (useMotor) {
      EXPECT_NEAR(hinge.velocity(), 90.0f, 1.0f);
      EXPECT_NEAR(g.getComponent<Rigidbody>()->angularVelocity().z, glm::radians(90.0f), 0.02f);
    } else {
      EXPECT_NEAR(hinge.angle(), 40.0f, 1.0f);
      EXPECT_NEAR(g.transform().eulerAngles().z, 40.0f, 1.0f);
    }
  }
}

TEST(PhysicsJoints, SpringPullsTowardsItsConnectedAnchor) {
  World w;
  Physics::setGravity({0, 0, 0});
  GameObject& g = ball("Bob", {3, 0, 0}, 0.2f, 1.0f);
  auto& spring = g.addComponent<SpringJoint>();
  spring.autoConfigureConnectedAnchor = false;
  spring.connectedAnchor = {0, 0, 0};
  spring.spring = 20.0f;
  spring.damper = 4.0f;
  // Equal distances leave a single rest length instead of a slack range. The bob starts 3 from the
  // anchor, so it is stretched by 2. For a unit mass, damper 4 is under half the critical 2 *
  // sqrt(20), about 8.9, so it overshoots and needs the many steps below to settle.
  spring.minDistance = spring.maxDistance = 1.0f;
  w.steps(400);
  EXPECT_NEAR(glm::length(g.transform().position()), 1.0f, 0.05f);
}

}  // namespace

// Rigid-body physics, checked against what the bodies should do rather than how the code does it.
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/spring_joint.h"

using namespace engine;

namespace {

// Counts and keeps what the physics calls deliver to its object.
class ContactLog : public Component {
 public:
  // Enter, stay and exit are counted apart so a test can ask for exactly one enter and one exit
  // while leaving the number of stays loose.
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  std::vector<float> breaks;
  // Copy of the first collision this object entered. Later ones are only counted, so a bounce or a
  // second touch cannot overwrite the impact a test looks at.
  Collision firstEnter;
  // Names of the other objects in the order their enter calls came, triggers and collisions in one
  // list; stays and exits add nothing. Comparing the whole list with a single name therefore also
  // shows that there was a single enter.
  std::vector<std::string> others;
  int mouseDown = 0, mouseDrag = 0, mouseUp = 0;
  bool destroyOtherOnEnter = false;

  void OnTriggerEnter(Collider& c) override {
    ++triggerEnter;
    others.push_back(c.gameObject().name());
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider&) override { ++triggerExit; }
  void OnCollisionEnter(const Collision& c) override {
    // The count is compared before it goes up, so the copy is taken on the first call alone.
    if (collisionEnter++ == 0) firstEnter = c;
    others.push_back(c.gameObject->name());
    // Comes last, after the name has been read from the object being destroyed.
    if (destroyOtherOnEnter) destroy(*c.gameObject);
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
  void OnJointBreak(float force) override { breaks.push_back(force); }
  void OnMouseDown() override { ++mouseDown; }
  void OnMouseDrag() override { ++mouseDrag; }
  void OnMouseUp() override { ++mouseUp; }
};

}  // namespace

ENGINE_COMPONENT(ContactLog)

namespace {

// Size of gravity without its sign. The expected values rest on it, so it has to match the gravity
// a new world starts with.
constexpr float kG = 9.81f;

// A runtime whose every frame is exactly one physics step.
struct World {
  Runtime rt;
  // Static and apart from the constructor, so a test that needs another frame time can take these
  // options and change just that.
  static RuntimeOptions options() {
    RuntimeOptions o;
    o.assetDir = SEAMS_TEST_ASSETS;
    // Fifty steps make a second: steps(100) is two seconds of simulated time, and the fall times
    // and speeds the tests expect are worked out from that.
    o.frameTime = 0.02;
    return o;
  }
  World() : rt(options()) {}
  void steps(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
};

// With the default mass of 0 the box gets a collider and no Rigidbody, so it stays where it is
// put, as floors and walls should. A mass above 0 makes it a moving body.
GameObject& box(const std::string& name, const Vector3& at, const Vector3& size, float mass = 0.0f) {
  GameObject& g = createGameObject(name);
  g.transform().setPosition(at);
  g.addComponent<BoxCollider>().setSize(size);
  if (mass > 0.0f) g.addComponent<Rigidbody>().setMass(mass);
  return g;
}

// Same rule as box: without a mass above 0 the ball is a collider alone, and
// getComponent<Rigidbody>() has nothing to find.
GameObject& ball(const std::string& name, const Vector3& at, float radius, float mass = 0.0f) {
  GameObject& g = createGameObject(name);
  g.transform().setPosition(at);
  g.addComponent<SphereCollider>().setRadius(radius);
  if (mass > 0.0f) g.addComponent<Rigidbody>().setMass(mass);
  return g;
}

// Takes the height of the top surface, not of the centre. For y = 0 the one metre thick box is
// centred at -0.5 and spans -1 to 0, so a body of half height 0.5 rests with its centre at 0.5.
GameObject& floorAt(float y) { return box("Floor", {0, y - 0.5f, 0}, {40, 1, 40}); }

// --- motion ---------------------------------------------------------------------------------------

TEST(PhysicsMotion, DroppedBallFallsAsHalfGTSquared) {
  World w;
  GameObject& g = ball("Ball", {0, 50, 0}, 0.25f, 2.0f);
  const float t = 2.0f;
  // Adding 0.5 rounds to the nearest step. Without it a quotient of 99.99 would be cut to 99 steps
  // instead of 100.
  w.steps(static_cast<int>(t / 0.02f + 0.5f));
  const float fallen = 50.0f - g.transform().position().y;
  // The formula gives 19.62 m, and two per cent allows 0.39 m. Moving in steps cannot match the
  // curve exactly: taking the new speed for each whole step falls about 0.2 m too far over two
  // seconds.
  EXPECT_NEAR(fallen, 0.5f * kG * t * t, 0.02f * 0.5f * kG * t * t);
  EXPECT_NEAR(g.getComponent<Rigidbody>()->velocity().y, -kG * t, 0.02f * kG * t);
}

TEST(PhysicsMotion, ForceModesChangeVelocityByTheirDefinitions) {
  struct Case {
    ForceMode mode;
    float mass, amount, expectedSpeed;
  };
  // Has to equal the frame time of World, since the Force and Acceleration rows work out what a
  // single step adds.
  const float dt = 0.02f;
  const Case cases[] = {
      {ForceMode::Impulse, 2.0f, 3.0f, 1.5f},  // J / m
      {ForceMode::Impulse, 0.5f, 3.0f, 6.0f},
      {ForceMode::VelocityChange, 4.0f, 3.0f, 3.0f},         // mass ignored
      {ForceMode::Force, 2.0f, 100.0f, 100.0f * dt / 2.0f},  // F dt / m over one step
      {ForceMode::Acceleration, 5.0f, 50.0f, 50.0f * dt},    // a dt over one step
  };
  for (const Case& c : cases) {
    // A new world for each case, so no speed or pending force carries over from the case before.
    World w;
    GameObject& g = ball("Ball", {0, 0, 0}, 0.5f, c.mass);
    auto& rb = *g.getComponent<Rigidbody>();
    // Gravity is off so that the added force is the one thing changing the speed.
    rb.setUseGravity(false);
    rb.setAngularDrag(0.0f);
    rb.addForce({c.amount, 0, 0}, c.mode);
    // One step is enough and no more than one is wanted: 100 N on 2 kg for 0.02 s gives 1 m/s, and
    // an acceleration of 50 for 0.02 s gives 1 m/s as well.
    w.steps(1);
    EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode) << " mass " << c.mass;
  }
}

TEST(PhysicsMotion, ExplosionFallsOffLinearlyAndStopsAtItsRadius) {
  World w;
  const float radius = 5.0f;
  std::vector<Rigidbody*> bodies;
  // Two bodies within the radius of 5 and one beyond it. Each weighs 1 kg, so an impulse and the
  // speed it gives are the same number.
  for (float d : {1.0f, 3.0f, 6.0f}) {
    GameObject& g = ball("At" + std::to_string(d), {d, 0, 0}, 0.1f, 1.0f);
    g.getComponent<Rigidbody>()->setUseGravity(false);
    bodies.push_back(g.getComponent<Rigidbody>());
  }
  for (Rigidbody* rb : bodies) rb->addExplosionForce(10.0f, {0, 0, 0}, radius, 0.0f, ForceMode::Impulse);
  // At distance 1 this is 10 * (1 - 0.2) = 8, and at distance 3 it is 10 * (1 - 0.6) = 4. No step
  // has run, so the impulse has to show in the velocity as soon as the call returns.
  EXPECT_NEAR(bodies[0]->velocity().x, 10.0f * (1.0f - 1.0f / radius), 1e-4f);
  EXPECT_NEAR(bodies[1]->velocity().x, 10.0f * (1.0f - 3.0f / radius), 1e-4f);
  // Compared exactly: a body out of reach gets nothing at all, not merely very little.
  EXPECT_EQ(glm::length(bodies[2]->velocity()), 0.0f);
  EXPECT_NEAR(bodies[0]->velocity().y, 0.0f, 1e-6f);

  // The upward modifier lowers the centre, so a body level with it is thrown upwards too.
  bodies[1]->setVelocity(Vector3(0.0f));
  // With a modifier of 1 the blast comes from (0, -1, 0), so the push on the body at (3, 0, 0)
  // points along (3, 1, 0) and has an upward part.
  bodies[1]->addExplosionForce(10.0f, {0, 0, 0}, radius, 1.0f, ForceMode::Impulse);
  EXPECT_GT(bodies[1]->velocity().y, 0.0f);
}

TEST(PhysicsMotion, KinematicBodyPushesDynamicOnesAndIsNotPushedBack) {
  World w;
  floorAt(0.0f);
  GameObject& pusher = box("Pusher", {-2, 0.5f, 0}, {1, 1, 1}, 1.0f);
  auto& kin = *pusher.getComponent<Rigidbody>();
  // The mass given to box only serves to create the Rigidbody. From here on the pusher goes where
  // movePosition sends it.
  kin.setIsKinematic(true);
  GameObject& crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
  w.steps(5);
  for (int i = 1; i <= 100; ++i) {
    // The target is worked out from i rather than from the current position, so errors cannot add
    // up. It moves 0.04 m a step, or 2 m/s, and the pusher's face closes the one metre gap to the
    // crate after about 25 steps.
    kin.movePosition({-2.0f + 0.04f * static_cast<float>(i), 0.5f, 0.0f});
    w.steps(1);
    // Checked after every step, and stops at the first miss, so a pusher slowed by the crate is
    // caught at the moment it happens and not just at the end.
    ASSERT_NEAR(pusher.transform().position().x, -2.0f + 0.04f * static_cast<float>(i), 1e-4f) << "step " << i;
  }
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f);
  // The pusher ends at x = 2 with its face at 2.5, so a crate that had been passed through, or
  // left at 0, would fail this.
  EXPECT_GT(crate.transform().position().x, 1.9f);  // pushed ahead of the pusher's face
}

TEST(PhysicsMotion, ConstraintsFreezeAxesAndConstantForcePushesEveryStep) {
  World w;
  GameObject& g = ball("Ball", {0, 0, 0}, 0.5f, 2.0f);
  auto& rb = *g.getComponent<Rigidbody>();
  // There is no floor here and gravity stays on, so the frozen Y axis alone keeps the ball at
  // height 0.
  rb.setConstraints(kFreezePositionY | kFreezeRotation);
  g.addComponent<ConstantForce>().force = {4.0f, 0, 0};
  w.steps(50);
  EXPECT_NEAR(g.transform().position().y, 0.0f, 1e-6f);
  // 4 N on 2 kg is 2 m/s each second, and 50 steps are one second, so 2 m/s is expected. A force
  // applied in the first step only would leave 0.04 m/s.
  EXPECT_NEAR(rb.velocity().x, 4.0f / 2.0f * 1.0f, 1e-3f);  // a = F / m for one second
}

TEST(PhysicsMotion, CollidersOnChildrenJoinTheirParentsBody) {
  World w;
  floorAt(0.0f);
  GameObject& root = createGameObject("Dumbbell");
  root.transform().setPosition({0, 3, 0});
  auto& rb = root.addComponent<Rigidbody>();
  rb.setMass(3.0f);
  // The root has no collider of its own, so all of the body's shape comes from these two spheres.
  for (float x : {-1.0f, 1.0f}) {
    GameObject& end = createGameObject(x < 0 ? "Left" : "Right", &root.transform());
    end.transform().setLocalPosition({x, 0, 0});
    end.addComponent<SphereCollider>().setRadius(0.5f);
  }
  ContactLog& log = root.addComponent<ContactLog>();
  auto* left = root.transform().find("Left")->gameObject().getComponent<SphereCollider>();
  EXPECT_EQ(left->attachedRigidbody(), &rb);
  // Two equal spheres at -1 and 1 balance at the middle. A centre of mass off to one side would
  // mean that one of them had not joined the body.
  EXPECT_NEAR(rb.worldCenterOfMass().x, 0.0f, 1e-5f);
  // The spheres fall 2.5 m, which takes about 0.71 s or 36 steps, and the rest of the 100 lets the
  // body settle.
  w.steps(100);
  EXPECT_NEAR(root.transform().position().y, 0.5f, 0.03f);  // resting on both balls
  EXPECT_NEAR(root.transform().find("Left")->position().x, -1.0f, 0.01f);
  // At least one, not exactly one: the check leaves open whether the two ends landing count as one
  // collision or as two.
  ASSERT_GE(log.collisionEnter, 1);  // the body's object hears its children's contacts
  ASSERT_FALSE(log.firstEnter.contacts.empty());
  EXPECT_EQ(log.firstEnter.contacts[0].thisCollider->gameObject().parent(), &root);  // named by the part that touched
  EXPECT_EQ(log.firstEnter.contacts[0].otherCollider->gameObject().name(), "Floor");
}

TEST(PhysicsMotion, InterpolatedTransformsTrailTheBodyBetweenSteps) {
  RuntimeOptions o = World::options();
  // A frame of 0.0167 s is shorter than a 0.02 s step, so some frames run no step, and the shown
  // position has to move on between two simulated ones.
  o.frameTime = 1.0 / 60.0;  // three frames to two physics steps
  Runtime rt(o);
  GameObject& g = ball("Ball", {0, 10, 0}, 0.25f, 1.0f);
  auto& rb = *g.getComponent<Rigidbody>();
  rb.setInterpolation(RigidbodyInterpolation::Interpolate);
  float last = 10.0f;
  for (int i = 0; i < 60; ++i) {
    rt.frame();
    const float shown = g.transform().position().y;
    // The ball only falls, so a shown height at or above the body's height means an earlier place
    // on the same path.
    EXPECT_GE(shown, rb.position().y - 1e-5f);                             // never ahead of the simulation
    // The velocity comes from the latest step, the fastest so far, so times 0.02 it bounds how far
    // the body can have moved in one step.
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
  // Size and centre change together to keep the base in place: a height of 3 about a centre of 1
  // spans -0.5 to 2.5 around the object, and the old box also began at -0.5.
  crate.getComponent<BoxCollider>()->setCenter({0, 1, 0});
  w.steps(60);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);  // the taller box stands on its old base
  // The object stays at 0.5 and the collider's centre is 1 above it, so 1.5 shows that the mass
  // centre was worked out again for the new shape.
  EXPECT_NEAR(crate.getComponent<Rigidbody>()->worldCenterOfMass().y, 1.5f, 0.03f);  // its centre, a metre up
}

// --- contacts -------------------------------------------------------------------------------------

TEST(PhysicsContacts, BodyPassingThroughATriggerEntersStaysAndExitsOnce) {
  World w;
  GameObject& zone = box("Zone", {0, 0, 0}, {2, 2, 2});
  zone.getComponent<BoxCollider>()->setIsTrigger(true);
  ContactLog& zoneLog = zone.addComponent<ContactLog>();
  GameObject& g = ball("Ball", {-3, 0, 0}, 0.25f, 1.0f);
  ContactLog& ballLog = g.addComponent<ContactLog>();
  auto& rb = *g.getComponent<Rigidbody>();
  // Keeps the ball on the x axis, so it goes through the middle of the zone.
  rb.setUseGravity(false);
  // The ball overlaps the zone while its centre is between x = -1.25 and 1.25, the zone's half
  // width of 1 plus the ball's radius of 0.25 on either side. That is the 2.5 m the stay count is
  // based on.
  rb.setVelocity({5, 0, 0});
  w.steps(100);  // six metres at 5 m/s: through and out
  // Both sides of a trigger pair are told, so the same counts are expected from the zone and from
  // the ball.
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
  // Made without a mass, so the crate has no Rigidbody. The kinematic body on the other side has
  // to be enough for trigger calls to come.
  GameObject& crate = box("Crate", {0, 0, 0}, {1, 1, 1});
  ContactLog& crateLog = crate.addComponent<ContactLog>();
  GameObject& carrier = createGameObject("Carrier");
  carrier.transform().setPosition({-3, 0, 0});
  carrier.addComponent<Rigidbody>().setIsKinematic(true);
  GameObject& sensor = createGameObject("Sensor", &carrier.transform());
  sensor.addComponent<SphereCollider>().setIsTrigger(true);
  // Sits on the carrier, which has the body, and not on the sensor, which has the collider.
  ContactLog& carrierLog = carrier.addComponent<ContactLog>();
  for (int i = 1; i <= 60; ++i) {
    // Sixty moves of 0.1 m take the sensor from x = -3 to x = 3, onto the crate and off it again,
    // so both an enter and an exit are due.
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
  // Half the box's height is added so that its underside, not its centre, starts 2 m above the
  // floor.
  GameObject& crate = box("Crate", {0, 0.5f + height, 0}, {1, 1, 1}, mass);
  ContactLog& log = crate.addComponent<ContactLog>();
  ContactLog& groundLog = ground.addComponent<ContactLog>();
  // The fall lasts about 0.64 s or 32 steps, which leaves some 28 steps of resting for the stay
  // count below.
  w.steps(60);
  ASSERT_EQ(log.collisionEnter, 1);
  const float speed = std::sqrt(2.0f * kG * height);
  // The speed at impact is sqrt(2 * 9.81 * 2) = 6.26 m/s, so stopping 3 kg takes an impulse of
  // about 18.8. The margin of a fifth allows for landing part of the way through a step.
  EXPECT_NEAR(log.firstEnter.impulse.y, mass * speed, 0.2f * mass * speed);
  EXPECT_NEAR(glm::length(log.firstEnter.relativeVelocity), speed, 0.1f * speed);
  EXPECT_EQ(log.firstEnter.gameObject, &ground);
  // The floor is a collider without a body, so there is none to name; the floor's own log does
  // name the crate's body.
  EXPECT_EQ(log.firstEnter.rigidbody, nullptr);
  ASSERT_FALSE(log.firstEnter.contacts.empty());
  EXPECT_NEAR(log.firstEnter.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the box
  EXPECT_NEAR(log.firstEnter.contacts[0].point.y, 0.0f, 0.05f);
  // The floor hears the same collision, seen from its side.
  ASSERT_EQ(groundLog.collisionEnter, 1);
  // The same impulse with its sign turned, as each side is given the push that it received itself.
  EXPECT_NEAR(groundLog.firstEnter.impulse.y, -log.firstEnter.impulse.y, 1e-4f);
  EXPECT_EQ(groundLog.firstEnter.rigidbody, crate.getComponent<Rigidbody>());
  EXPECT_GT(log.collisionStay, 10);  // resting on it
  EXPECT_EQ(log.collisionExit, 0);
}

TEST(PhysicsContacts, IgnoredPairsPassThroughEachOther) {
  // The run with false is the control: it shows that the ball does land when the pair is not
  // ignored.
  for (bool ignore : {false, true}) {
    World w;
    GameObject& ground = floorAt(0.0f);
    GameObject& g = ball("Ball", {0, 2, 0}, 0.5f, 1.0f);
    ContactLog& log = g.addComponent<ContactLog>();
    Physics::ignoreCollision(*g.getComponent<Collider>(), *ground.getComponent<Collider>(), ignore);
    // Asked with the colliders the other way round, since the setting belongs to the pair and not
    // to either order of it.
    EXPECT_EQ(Physics::getIgnoreCollision(*ground.getComponent<Collider>(), *g.getComponent<Collider>()), ignore);
    // Other ignored pairs going with their colliders (as a level's doll does) leave this one be.
    for (float x : {3.0f, 6.0f}) {
      GameObject& other = ball("Other", {x, 2, 0}, 0.5f, 1.0f);
      Physics::ignoreCollision(*other.getComponent<Collider>(), *ground.getComponent<Collider>(), true);
      engine::destroy(other);
    }
    w.steps(60);
    if (ignore) {
      // In 1.2 s a free ball drops about 7 m, from 2 to around -5, so it is well past the floor by
      // now.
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
  // The centres are 1.2 apart and the radii add up to 1, so a gap of 0.2 keeps B off A. If they
  // touched, A would destroy B instead of the floor.
  GameObject& b = ball("B", {0, 2.2f, 0}, 0.5f, 1.0f);
  auto& joint = b.addComponent<FixedJoint>();
  joint.connectedBody = a.getComponent<Rigidbody>();
  // A Ref can be asked whether its object still exists, which a plain reference kept past the
  // destroy could not answer.
  Ref<GameObject> floorRef = findGameObject("Floor");
  // A lands after falling 0.5 m, about 16 steps in. The steps left over let it drop through the
  // place where the floor was.
  w.steps(60);
  EXPECT_FALSE(floorRef);  // destroyed by A's first contact
  EXPECT_LT(a.transform().position().y, -1.0f);
}

// --- joints ---------------------------------------------------------------------------------------

TEST(PhysicsJoints, FixedJointHoldsBelowItsBreakForceAndBreaksOnceAbove) {
  const float mass = 2.0f;
  const float weight = mass * kG;
  for (float loadShare : {0.9f, 1.1f}) {
    World w;
    GameObject& g = ball("Weight", {0, 5, 0}, 0.2f, mass);
    auto& joint = g.addComponent<FixedJoint>();
    // The weight is 19.62 N, so the joint may carry 21.8 N in the first run and holds, but 17.8 N
    // in the second and gives way. No connectedBody is set, which ties the ball to a fixed point
    // in the world.
    joint.breakForce = weight / loadShare;  // the hanging weight is loadShare of the break force
    ContactLog& log = g.addComponent<ContactLog>();
    // Taken while the joint exists. After a break the reference in joint refers to a destroyed
    // component, so only the branch where it held reads through it.
    Ref<Joint> ref(joint);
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
      // Held, the ball would still be at 5; a second of free fall takes it close to 0.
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
    // Half a metre above Low's centre is y = 4.5, midway between the two bodies, whose boxes are
    // 0.5 m apart and so never rest on each other.
    joint.anchor = {0, 0.5f, 0};
    w.steps(10);
    // Shows that the joint carries Low before anything is destroyed; otherwise the fall further
    // down would prove nothing.
    EXPECT_NEAR(low.transform().position().y, 4.0f, 0.01f);
    if (destroyConnected)
      destroy(*top.getComponent<Rigidbody>());
    else
      destroy(*low.getComponent<Rigidbody>());
    // When Top's body goes, 0.6 s of falling takes Low from 4 to about 2.2. When Low's own body
    // goes, the run only has to get through these steps.
    w.steps(30);
    if (destroyConnected) {
      EXPECT_LT(low.transform().position().y, 3.0f);  // nothing holds it any more
    }
  }
}

TEST(PhysicsJoints, ConfigurableDriveTurnsTheBodyToItsTargetRotation) {
  World w;
  // With no gravity the drive has nothing to work against, so the limb can settle on the target
  // itself and not a little below it.
  Physics::setGravity({0, 0, 0});
  GameObject& g = box("Limb", {0, 0, 0}, {0.2f, 1.0f, 0.2f}, 1.0f);
  auto& joint = g.addComponent<ConfigurableJoint>();
  joint.xMotion = joint.yMotion = joint.zMotion = ConfigurableJointMotion::Locked;
  joint.angularXDrive.positionSpring = 50.0f;
  joint.angularXDrive.positionDamper = 5.0f;
  // Copied after both values are set, so the drive about Y and Z gets the same spring and damper
  // as the one about X.
  joint.angularYZDrive = joint.angularXDrive;
  // Rebuilt once the motions and drives are filled in. The target rotation is set afterwards, here
  // and in the loop, without another rebuild, so it has to take effect on the running joint.
  joint.rebuild();
  joint.targetRotation = eulerDegrees({30, 0, 0});
  w.steps(150);
  EXPECT_NEAR(g.transform().eulerAngles().x, 30.0f, 1.0f);
  // Each target is approached from where the last one left the limb, and these turn about several
  // axes at once.
  for (const Vector3 degrees : {Vector3(0, 0, -45), Vector3(20, 0, -30), Vector3(-15, 25, 10)}) {
    joint.targetRotation = eulerDegrees(degrees);
    w.steps(150);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9995 allows about 3.6 degrees
    // of error.
    EXPECT_GT(std::abs(glm::dot(g.transform().rotation(), joint.targetRotation)), 0.9995f)
        << degrees.x << " " << degrees.y << " " << degrees.z;
  }
}

TEST(PhysicsJoints, HingeSwingsOnlyAboutItsAxisWithinItsLimits) {
  World w;
  GameObject& g = box("Door", {1, 0, 0}, {2, 0.1f, 0.1f}, 1.0f);
  auto& hinge = g.addComponent<HingeJoint>();
  // The door is 2 long and centred at x = 1, so the local point (-1, 0, 0) is its end at the
  // world's origin.
  hinge.anchor = {-1, 0, 0};
  hinge.axis = {0, 0, 1};
  hinge.useLimits = true;
  hinge.limits.min = -30.0f;
  hinge.limits.max = 60.0f;
  hinge.rebuild();
  w.steps(100);
  // Gravity pulls the free end down, which is a negative turn about +Z, so the door stops at the
  // lower limit and not at 60.
  EXPECT_NEAR(hinge.angle(), -30.0f, 2.0f);  // swung down onto its lower limit
  EXPECT_NEAR(g.transform().position().z, 0.0f, 1e-3f);
  // The hinged end taken back into world space. It started at the origin and has to be there
  // still, however far the door has swung.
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
    // Motor and spring are both filled in on each run, and the two flags switch on just one of
    // them, so the other's values must have no effect.
    hinge.useMotor = useMotor;
    hinge.motor = {90.0f, 50.0f, false};
    hinge.useSpring = !useMotor;
    hinge.spring = {20.0f, 2.0f, 40.0f};
    hinge.rebuild();
    w.steps(100);
    if (useMotor) {
      EXPECT_NEAR(hinge.velocity(), 90.0f, 1.0f);
      // The joint reports degrees a second and the body radians a second: 90 degrees is about
      // 1.571 radians.
      EXPECT_NEAR(g.getComponent<Rigidbody>()->angularVelocity().z, glm::radians(90.0f), 0.02f);
    } else {
      // The spring settles at its last value, 40 degrees, and the body's own rotation has to agree
      // with the angle the joint reports.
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
  // Switched off so that the anchor given on the next line is the one used.
  spring.autoConfigureConnectedAnchor = false;
  spring.connectedAnchor = {0, 0, 0};
  spring.spring = 20.0f;
  spring.damper = 4.0f;
  // Equal limits leave one resting distance. The bob starts 3 from the anchor, 2 too far, and is
  // drawn in until it is 1 away rather than all the way to the anchor.
  spring.minDistance = spring.maxDistance = 1.0f;
  // Eight seconds, long enough for the damper to bring the swinging in and out to rest.
  w.steps(400);
  EXPECT_NEAR(glm::length(g.transform().position()), 1.0f, 0.05f);
}

// --- queries --------------------------------------------------------------------------------------

TEST(PhysicsQueries, RaycastDistanceToABoxIsExact) {
  World w;
  GameObject& near = box("Near", {0, 0, 10}, {2, 2, 2});
  GameObject& far = box("Far", {0, 0, 20}, {2, 2, 2}, 1.0f);
  far.getComponent<Rigidbody>()->setIsKinematic(true);
  RaycastHit hit;
  // The ray starts off centre and meets a flat face at z = 10 - 1 = 9, so the distance is 9 all
  // the same.
  ASSERT_TRUE(Physics::raycast({0.3f, 0.2f, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 9.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  EXPECT_EQ(hit.collider, near.getComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, nullptr);

  const auto all = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  // Reading index 1 as the far box relies on the hits being ordered from near to far; its face is
  // at 20 - 1 = 19.
  EXPECT_NEAR(all[1].distance, 19.0f, 1e-4f);
  EXPECT_EQ(all[1].rigidbody, far.getComponent<Rigidbody>());

  // The limit of 8.9 ends just short of the face at 9, so the same ray that hit before now finds
  // nothing.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 8.9f));
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  near.transform().setPosition({0, 0, 5});  // moved by game code, seen at once
  // No step has run since the move. The face is now at 5 - 1 = 4, so the query has to take up the
  // new position by itself.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST(PhysicsQueries, OverlapSphereReturnsExactlyTheCollidersTouchingIt) {
  World w;
  box("Inside", {0, 0, 0}, {1, 1, 1});
  box("Touching", {1.4f, 0, 0}, {1, 1, 1}, 1.0f);  // face at 0.9 < radius 1
  box("Apart", {1.6f, 0, 0}, {1, 1, 1});           // face at 1.1
  // The ball reaches up to -1.5 + 0.6 = -0.9, inside the query's radius of 1. Triggers count as
  // overlaps here.
  ball("Trigger", {0, -1.5f, 0}, 0.6f).getComponent<Collider>()->setIsTrigger(true);
  ball("Far", {0, 3, 0}, 0.5f);
  GameObject& off = ball("Disabled", {0, 0.5f, 0}, 0.5f);
  // This ball would overlap the sphere, so being disabled is the one reason for it to be left out.
  off.getComponent<Collider>()->setEnabled(false);
  std::vector<std::string> names;
  for (Collider* c : Physics::overlapSphere({0, 0, 0}, 1.0f)) names.push_back(c->gameObject().name());
  // Comparing whole lists checks the order too, which is the order the boxes and the ball were
  // created in.
  EXPECT_EQ(names, (std::vector<std::string>{"Inside", "Touching", "Trigger"}));
}

TEST(PhysicsQueries, SphereCastFindsTheFirstColliderItsPathTouches) {
  World w;
  box("Wall", {0, 0.8f, 10}, {4, 1, 1});  // its bottom at 0.3, within the sphere's reach
  RaycastHit hit;
  // The distance is how far the sphere's centre travels, not where it touches: the wall's front is
  // at 9.5, and the centre stops 0.4 before it, at 9.1.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  // The sphere's front meets the wall's lower edge (0.3 above its centre) 0.4 ahead of its centre.
  EXPECT_NEAR(hit.distance, 9.5f - std::sqrt(0.25f - 0.09f), 0.05f);
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));  // a thin ray passes below
}

TEST(PhysicsQueries, MeshColliderCanBeReplacedWhileRunning) {
  World w;
  GameObject& g = createGameObject("Surface");
  auto& mesh = g.addComponent<MeshCollider>();
  // A square of 10 by 10 made of two triangles, wound so that both face up, towards the rays
  // coming from above.
  mesh.setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 3, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  mesh.setMesh({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}}, {0, 2, 1, 0, 3, 2});
  // The new surface is at height 1, so the distance drops from 3 to 2 although no step has run in
  // between.
  ASSERT_TRUE(Physics::raycast({0, 3, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  GameObject& b = ball("Ball", {0, 3, 0}, 0.5f, 1.0f);
  w.steps(60);
  EXPECT_NEAR(b.transform().position().y, 1.5f, 0.03f);  // resting on the new surface
  // Same triangles, one folded flat: the shape is rebuilt without it rather than refitted.
  mesh.setMesh({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {5, 1, 5}}, {0, 2, 1, 0, 3, 2});
  // The fourth corner now lies on the third, so the triangle 0, 3, 2 has no area. The point (2,
  // -1) is over the other triangle, which remains.
  ASSERT_TRUE(Physics::raycast({2, 3, -1}, {0, -1, 0}, hit));
  EXPECT_FALSE(Physics::raycast({-2, 3, 1}, {0, -1, 0}, hit)) << "the flat triangle is gone";
}

// --- pointer --------------------------------------------------------------------------------------

TEST(PhysicsPointer, PressDragAndReleaseReachTheColliderUnderThePointer) {
  World w;
  GameObject& cam = createGameObject("Camera");
  cam.setTag("MainCamera");
  // The camera is on the line through the target's centre, so the middle of the screen points at
  // the target.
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
  // The pointer moves once but stays down for three frames, and a drag is expected in each of
  // them. The frames of the press and the release add none.
  w.steps(3);
  in.pointerUp(centre + Vector2(200, 0));
  w.steps(1);
  EXPECT_EQ(log.mouseDown, 1);
  EXPECT_EQ(log.mouseDrag, 3);
  EXPECT_EQ(log.mouseUp, 1);
  EXPECT_EQ(otherLog.mouseDown + otherLog.mouseDrag + otherLog.mouseUp, 0);
}

// --- scenes ---------------------------------------------------------------------------------------

TEST(PhysicsScenes, ComponentsReadTheirSettingsFromSceneFiles) {
  World w;
  w.rt.loadSceneNow("scenes/physics.json");
  GameObject* pendulum = findGameObject("Pendulum");
  ASSERT_TRUE(pendulum);
  auto* hinge = pendulum->getComponent<HingeJoint>();
  // The body is looked at only if the hinge was found, and the test stops here when either is
  // missing, as the next lines read through both.
  ASSERT_TRUE(hinge && hinge->connectedBody);
  EXPECT_EQ(hinge->connectedBody->gameObject().name(), "Post");
  EXPECT_EQ(pendulum->getComponent<Rigidbody>()->mass(), 2.0f);
  EXPECT_EQ(pendulum->getComponent<Rigidbody>()->interpolation(), RigidbodyInterpolation::Interpolate);
  EXPECT_EQ(findGameObject("Floor")->getComponent<Collider>()->material().bounceCombine,
            PhysicMaterialCombine::Maximum);
  GameObject* ball = findGameObject("Ball");
  float highest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    w.steps(1);
    // Counting starts at the 37th step, 0.74 s in. Earlier heights belong to the drop itself and
    // would pass for a bounce.
    if (i > 35) highest = std::max(highest, ball->transform().position().y);  // after its first landing
  }
  EXPECT_NEAR(hinge->angle(), -45.0f, 2.0f);  // swung down onto its limit
  EXPECT_GT(highest, 1.0f);                   // bouncy materials bounced it well up (a dead ball stays at 0.5)
}

// --- bad input and determinism ---------------------------------------------------------------------

TEST(PhysicsBadInput, NonsenseFromGameCodeIsRefusedAndTheWorldCarriesOn) {
  World w;
  // Keeps lower levels off the console while bad values are being sent in; the last line of the
  // test sets it to Info again.
  log::setConsoleLevel(log::Level::Error);
  floorAt(0.0f);
  GameObject& g = ball("Ball", {0, 2, 0}, 0.5f, 2.0f);
  auto& rb = *g.getComponent<Rigidbody>();
  rb.setMass(0.0f);
  rb.setMass(-3.0f);
  rb.setMass(std::nanf(""));
  // Zero, a negative number and NaN each have to leave the mass as it was, at the 2 the ball was
  // made with.
  EXPECT_EQ(rb.mass(), 2.0f);
  const float inf = std::numeric_limits<float>::infinity();
  rb.addForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
  rb.addTorque({inf, 0, 0});
  // Here the force is an ordinary one and only the point is infinite, so both arguments have to be
  // checked.
  rb.addForceAtPosition({1, 0, 0}, {inf, 0, 0});
  rb.addExplosionForce(inf, {0, 0, 0}, 5.0f);
  rb.setVelocity({0, inf, 0});
  g.getComponent<SphereCollider>()->setRadius(0.0f);
  GameObject& flat = box("Flat", {5, 2, 0}, {1, 0, 1}, 1.0f);  // refused size: stays a unit box
  EXPECT_EQ(flat.getComponent<BoxCollider>()->size(), Vector3(1.0f));
  GameObject& lost = ball("Lost", {-5, 2, 0}, 0.5f, 1.0f);
  // The whole position has to be refused, not just its x: the ball then still falls from y = 2 and
  // comes to rest at 0.5.
  lost.transform().setPosition({std::nanf(""), 0, 0});
  w.steps(100);
  // A resting height of 0.5 shows that the radius of 0 was not taken and that none of the bad
  // forces moved the ball off its fall.
  EXPECT_NEAR(g.transform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(std::isfinite(lost.transform().position().x));
  EXPECT_NEAR(lost.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(flat.transform().position().y, 0.5f, 0.02f);
  log::setConsoleLevel(log::Level::Info);
}

std::string runPileScene() {
  World w;
  // Seeded on every call, before the first draw, so that both runs place their objects alike.
  Random::seed(7);
  floorAt(0.0f);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    // Each object starts 0.8 above the one before, from 1 up to 9.8, with a random offset sideways
    // so that the pile topples instead of stacking.
    const Vector3 at(Random::range(-1.0f, 1.0f), 1.0f + 0.8f * static_cast<float>(i), Random::range(-1.0f, 1.0f));
    GameObject& g = i % 2 ? box("B" + std::to_string(i), at, {0.5f, 0.4f, 0.6f}, 1.0f)
                          : ball("S" + std::to_string(i), at, 0.3f, 1.5f);
    // Holds for i = 2, 5, 8 and 11. The first is 2, so objects already has an entry when back() is
    // called, and the new object is not in it yet.
    if (i % 3 == 2) {
      auto& j = g.addComponent<ConfigurableJoint>();
      j.connectedBody = objects.back()->getComponent<Rigidbody>();
      j.angularXMotion = ConfigurableJointMotion::Limited;
      j.lowAngularXLimit.limit = -20.0f;
      j.highAngularXLimit.limit = 40.0f;
    }
    objects.push_back(&g);
  }
  std::ostringstream trace;
  // Nine significant digits are enough to tell any two different floats apart, so even the
  // smallest difference shows in the text.
  trace.precision(9);
  for (int s = 0; s < 150; ++s) {
    w.steps(1);
    // Positions are written after every step, so runs that part for a while and end up alike still
    // differ in the trace.
    for (GameObject* g : objects) {
      const Vector3 p = g->transform().position();
      trace << p.x << ' ' << p.y << ' ' << p.z << ';';
    }
    trace << '\n';
  }
  return trace.str();
}

TEST(PhysicsDeterminism, TwoIdenticalRunsGiveIdenticalTraces) {
  const std::string first = runPileScene();
  // Compared as text with no tolerance. Both runs share one process, so anything the first world
  // left behind that changes the second would show up here.
  EXPECT_EQ(first, runPileScene());
}

}  // namespace

// The physics world as a whole: components read from scene files, nonsense from game code
// refused, and identical runs giving identical traces.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "physics_support.h"

using namespace physics_test;

namespace {

// --- scenes ---------------------------------------------------------------------------------------

TEST(PhysicsScenes, ComponentsReadTheirSettingsFromSceneFiles) {
  World w;
  // The scene is loaded before any step, so the settings below are checked as they were read,
  // before the simulation has moved anything.
  w.rt.loadSceneNow("scenes/physics.json");
  GameObject* pendulum = findGameObject("Pendulum");
  ASSERT_TRUE(pendulum);
  auto* hinge = pendulum->getComponent<HingeJoint>();
  // Tested in this order because connectedBody can only be read once the hinge is known to exist.
  ASSERT_TRUE(hinge && hinge->connectedBody);
  EXPECT_EQ(hinge->connectedBody->gameObject().name(), "Post");
  EXPECT_EQ(pendulum->getComponent<Rigidbody>()->mass(), 2.0f);
  EXPECT_EQ(pendulum->getComponent<Rigidbody>()->interpolation(), RigidbodyInterpolation::Interpolate);
  EXPECT_EQ(findGameObject("Floor")->getComponent<Collider>()->material().bounceCombine,
            PhysicMaterialCombine::Maximum);
  GameObject* ball = findGameObject("Ball");
  float highest = 0.0f;
  // 150 steps are three seconds, time for the pendulum to come to rest on its limit and for the
  // ball to land and bounce.
  for (int i = 0; i < 150; ++i) {
    w.steps(1);
    // i counts from 0, so the first height taken is that of step 37; those before it are part of
    // the first fall.
    if (i > 35) highest = std::max(highest, ball->transform().position().y);  // after its first landing
  }
  EXPECT_NEAR(hinge->angle(), -45.0f, 2.0f);  // swung down onto its limit
  EXPECT_GT(highest, 1.0f);                   // bouncy materials bounced it well up (a dead ball stays at 0.5)
}

// --- bad input and determinism ---------------------------------------------------------------------

TEST(PhysicsBadInput, NonsenseFromGameCodeIsRefusedAndTheWorldCarriesOn) {
  World w;
  log::setConsoleLevel(log::Level::Error);
  floorAt(0.0f);
  GameObject& g = ball("Ball", {0, 2, 0}, 0.5f, 2.0f);
  auto& rb = *g.getComponent<Rigidbody>();
  // None of the three is a usable mass, and NaN fails every comparison, so a test for "zero or
  // less" alone would let it through.
  rb.setMass(0.0f);
  rb.setMass(-3.0f);
  rb.setMass(std::nanf(""));
  EXPECT_EQ(rb.mass(), 2.0f);
  const float inf = std::numeric_limits<float>::infinity();
  rb.addForce({std::nanf(""), 0, 0}, ForceMode::Impulse);
  rb.addTorque({inf, 0, 0});
  rb.addForceAtPosition({1, 0, 0}, {inf, 0, 0});
  rb.addExplosionForce(inf, {0, 0, 0}, 5.0f);
  rb.setVelocity({0, inf, 0});
  g.getComponent<SphereCollider>()->setRadius(0.0f);
  // One zero among three sides is enough for the size to be refused as a whole, so the box rests
  // at 0.5 like any unit box.
  GameObject& flat = box("Flat", {5, 2, 0}, {1, 0, 1}, 1.0f);  // refused size: stays a unit box
  EXPECT_EQ(flat.getComponent<BoxCollider>()->size(), Vector3(1.0f));
  GameObject& lost = ball("Lost", {-5, 2, 0}, 0.5f, 1.0f);
  lost.transform().setPosition({std::nanf(""), 0, 0});
  w.steps(100);
  EXPECT_NEAR(g.transform().position().y, 0.5f, 0.02f);
  // A NaN taken into the position would stay there through every later step, so a finite x after
  // 100 steps shows it never got in.
  EXPECT_TRUE(std::isfinite(lost.transform().position().x));
  EXPECT_NEAR(lost.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(flat.transform().position().y, 0.5f, 0.02f);
  log::setConsoleLevel(log::Level::Info);
}

std::string runPileScene() {
  World w;
  // Both runs have to draw the same numbers, so the seed is set here and not once for the whole
  // test.
  Random::seed(test::seed("physics pile", 7u));
  floorAt(0.0f);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    const Vector3 at(Random::range(-1.0f, 1.0f), 1.0f + 0.8f * static_cast<float>(i), Random::range(-1.0f, 1.0f));
    GameObject& g = i % 2 ? box("B" + std::to_string(i), at, {0.5f, 0.4f, 0.6f}, 1.0f)
                          : ball("S" + std::to_string(i), at, 0.3f, 1.5f);
    if (i % 3 == 2) {
      auto& j = g.addComponent<ConfigurableJoint>();
      // The partner is the object made just before, as this one is added to the list further down.
      // That joins 2 to 1, 5 to 4, 8 to 7 and 11 to 10.
      j.connectedBody = objects.back()->getComponent<Rigidbody>();
      j.angularXMotion = ConfigurableJointMotion::Limited;
      j.lowAngularXLimit.limit = -20.0f;
      j.highAngularXLimit.limit = 40.0f;
    }
    objects.push_back(&g);
  }
  std::ostringstream trace;
  // The default of six digits could print two slightly different floats alike; nine keep them
  // apart.
  trace.precision(9);
  for (int s = 0; s < 150; ++s) {
    w.steps(1);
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
  // The scene is built, run and torn down twice, and a single differing digit in any step fails
  // the comparison.
  EXPECT_EQ(first, runPileScene());
}

}  // namespace

// The rope drawn for a tether: it stays as drawn while the tether holds; when the tether gives it
// springs back to its fast end, swings and comes to hang from it (or to lie on the floor when
// that end is low), and goes where its holder goes.
#include "toys/tether_rope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/fixed_joint.h"
#include "test_support.h"

using namespace engine;

namespace {

struct RopeLab {
  test::Engine e;
  RopeLab() {
    e.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/tether_rope.json");
    e.frames(1);
  }
  void seconds(double s) { e.frames(static_cast<int>(s * 60.0 + 0.5)); }
};

Transform& rope(const char* name) { return findGameObject(name)->transform(); }
Vector3 looseEnd(const char* name) { return rope(name).transformPoint(Vector3(0.0f, -1.0f, 0.0f)); }
void snap(const char* holder) { findGameObject(holder)->getComponent<FixedJoint>()->breakForce = -1.0f; }

struct RopeCase {
  const char* holder;
  const char* rope;
  Vector3 fast;     // where the rope is made fast
  float length;     // once sprung back
  float restAngle;  // degrees from straight down, at rest
  float lowestEnd;  // the loose end never goes below
};

class TetherRopeSnaps : public testing::TestWithParam<RopeCase> {};

TEST_P(TetherRopeSnaps, SpringsBackSwingsAndHangsFromItsFastEnd) {
  const RopeCase& c = GetParam();
  RopeLab lab;
  const Vector3 drawnAt = rope(c.rope).position();
  const float drawnLength = rope(c.rope).localScale().y;
  lab.seconds(0.5);
  EXPECT_NEAR(glm::distance(rope(c.rope).position(), drawnAt), 0.0f, 1e-5f) << "moved before the snap";
  EXPECT_FLOAT_EQ(rope(c.rope).localScale().y, drawnLength);

  snap(c.holder);
  float lowest = 1e9f, widest = 0.0f;
  for (int i = 0; i < 6 * 60; ++i) {
    lab.e.frames(1);
    lowest = std::min(lowest, looseEnd(c.rope).y);
    if (i > 6)
      widest = std::max(widest, std::abs(findGameObject(c.holder)->getComponent<TetherRope>()->angle - c.restAngle));
  }
  EXPECT_NEAR(glm::distance(rope(c.rope).position(), c.fast), 0.0f, 1e-3f) << "not hanging from its fast end";
  EXPECT_NEAR(rope(c.rope).localScale().y, c.length, 0.01f);
  EXPECT_NEAR(findGameObject(c.holder)->getComponent<TetherRope>()->angle, c.restAngle, 3.0f);
  EXPECT_GT(widest, 5.0f) << "never swung";
  EXPECT_GE(lowest, c.lowestEnd - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ropes, TetherRopeSnaps,
                         testing::Values(
                             // From a pulley: it hangs straight down, 55% of its 2 m.
                             RopeCase{"Knot", "HangingRope", Vector3(0.0f, 3.0f, 0.0f), 1.1f, 0.0f, 1.0f},
                             // From a ring in the road: too long to hang, it comes to lie on the road.
                             RopeCase{"Ring", "RoadRope", Vector3(3.0f, 0.05f, 0.0f), 0.859f,
                                      static_cast<float>(glm::degrees(std::acos(0.02 / 0.859))), 0.03f}),
                         [](const auto& p) { return std::string(p.param.rope); });

TEST(TetherRope, GoesWhereItsHolderGoes) {
  RopeLab lab;
  snap("Ring");
  lab.seconds(1.0);
  Transform& ring = findGameObject("Ring")->transform();
  ring.setPosition(ring.position() + Vector3(1.5f, 0.0f, 0.0f));
  lab.e.frames(1);
  EXPECT_NEAR(glm::distance(rope("RoadRope").position(), Vector3(4.5f, 0.05f, 0.0f)), 0.0f, 1e-3f);
}

}  // namespace

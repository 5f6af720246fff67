// The force fields and movers: the fan's fall-off with distance and the tags it pushes, a fan
// volume at no distance, fields without a radius, the glide that never rests at its target and
// the bounce that does not depend on the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hazards/contact/head_collision_break.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet_scale.h"
#include "test_support.h"
#include "toys/fan.h"
#include "toys/fan_trigger.h"
#include "toys/move_to_target_generic.h"
#include "toys/player_bounce.h"
#include "toys/power_up_size.h"

using namespace engine;

namespace {

// Loads the force field scene into a fresh engine and runs one frame, so the tests begin with
// components that have already started.
struct FieldLab {
  test::Engine e;
  FieldLab() {
    e.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/force_fields.json");
    e.frames(1);
  }
  // Advances by a frame exactly one fixed step long, so a force applied beforehand shows up as the
  // velocity gained in a single physics step.
  void step() { e.rt.frame(Time::fixedDeltaTime()); }
  Vector3 velocity(const char* body) { return findGameObject(body)->getComponent<Rigidbody>()->velocity(); }
};

// Looks up a component by object name and dereferences both results unchecked, so the name must
// exist in the scene and carry a T.
template <typename T>
T& on(const char* object) {
  return *findGameObject(object)->getComponent<T>();
}

struct FanCase {
  const char* fan;
  const char* body;
  float force;  // newtons on the 1 kg body
};

std::ostream& operator<<(std::ostream& os, const FanCase& c) { return os << c.fan; }

class FanPush : public testing::TestWithParam<FanCase> {};

// On a 1 kg body the speed gained in one step is the force times the step length. The cases follow
// the inverse square: 1000 N at one metre, 1000 / 4 = 250 N at two, and nothing for a body behind
// another.
TEST_P(FanPush, FallsWithTheSquareOfTheDistanceAndStopsAtTheFirstHit) {
  const FanCase& c = GetParam();
  FieldLab lab;
  on<fan>(c.fan).Update();
  lab.step();
  // The tolerance is one percent of the expected speed. The small constant keeps it above zero for
  // the shielded case, where the expected speed is 0.
  EXPECT_NEAR(lab.velocity(c.body).z, c.force * Time::fixedDeltaTime(),
              0.01f * c.force * Time::fixedDeltaTime() + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rays, FanPush,
                         testing::Values(FanCase{"FanA", "OneMetre", 1000.0f}, FanCase{"FanB", "TwoMetres", 250.0f},
                                         FanCase{"FanC", "Shielded", 0.0f}),
                         [](const testing::TestParamInfo<FanCase>& i) { return std::string(i.param.fan); });

TEST(ForceFields, AFanVolumePushesABodyAtItsVeryCentreFinitely) {
  FieldLab lab;
  // The callback is called by hand with a body at the centre of the volume, where the distance is
  // zero. Dividing by it would give an infinite or NaN velocity, which the finiteness check
  // catches.
  on<fan_trigger>("Vent").OnTriggerStay(*findGameObject("InTheVent")->getComponent<Collider>());
  lab.step();
  const Vector3 v = lab.velocity("InTheVent");
  EXPECT_TRUE(std::isfinite(v.z));
  EXPECT_GT(v.z, 0.0f);
}

TEST(ForceFields, FieldsWithoutARadiusDoNothingAndKeepRunning) {
  FieldLab lab;
  lab.e.frames(10);
  EXPECT_TRUE(findGameObject("Magnet") && findGameObject("Tornado"));
}

TEST(Movers, TheGlideNeverRestsAtItsTargetAndAZeroGlideTimeStaysFinite) {
  FieldLab lab;
  Transform& glider = findGameObject("Glider")->transform();
  Transform& jumper = findGameObject("Jumper")->transform();
  lab.e.frames(10);
  EXPECT_EQ(glider.position(), Vector3(60.0f, 0.0f, 0.0f)) << "waits initialWait first";
  float furthest = 0.0f;
  for (int f = 0; f < 120; ++f) {
    lab.e.rt.frame();
    furthest = std::max(furthest, glider.position().z);
    // The target lies at z = 5 and the comparison is strict, so arriving there fails too. The
    // check on the furthest point after the loop makes sure the glider did come close and did not
    // merely stay put.
    EXPECT_LT(glider.position().z, 5.0f);
    // This mover has a glide time of zero. A NaN position would compare unequal here, so the line
    // also proves that the value stays finite.
    EXPECT_EQ(jumper.position(), Vector3(61.0f, 0.0f, 0.0f));
  }
  EXPECT_GT(furthest, 4.5f);
}

TEST(Movers, TheBounceIsTheSameWhateverTheFrameRate) {
  float speeds[2];
  for (int i = 0; i < 2; ++i) {
    FieldLab lab;
    // Only this frame differs between the two runs. A bounce scaled by the frame time would come
    // out four times stronger at 1/30 s than at 1/120 s.
    lab.e.rt.frame(i == 0 ? 1.0 / 30.0 : 1.0 / 120.0);
    Collision c;
    c.gameObject = findGameObject("Trampoline");
    c.collider = c.gameObject->getComponent<Collider>();
    on<PlayerBounce>("Bouncer").OnCollisionEnter(c);
    lab.step();
    speeds[i] = lab.velocity("Bouncer").y;
  }
  // Without this check, two bounces that did nothing would compare equal and pass.
  EXPECT_GT(speeds[0], 0.0f);
  EXPECT_FLOAT_EQ(speeds[0], speeds[1]);
}

struct SizeCase {
  float scalingAmount;
  bool blasts;
};

class SizePowerUp : public testing::TestWithParam<SizeCase> {};

TEST_P(SizePowerUp, ScalesTheDollOverTwoSecondsAndAShrinkEndsWithTheBlast) {
  const SizeCase& c = GetParam();
  FieldLab lab;
  auto& power = on<powerUpSize>("PowerUp");
  power.scalingAmount = c.scalingAmount;
  power.OnTriggerEnter(*findGameObject("Victim")->getComponent<Collider>());
  // A second entry stands for another touch of the same power-up. The sizes expected below are
  // those of a single pickup, so it must not scale the doll again.
  power.OnTriggerEnter(*findGameObject("Victim")->getComponent<Collider>());
  lab.e.frames(60);
  const float half = on<PuppetScale>("Scaler").masterScale;
  // Sixty frames are half of the two seconds, so half of the change is expected: 0.75 on the way
  // to 0.5, and 5.5 on the way to 10. The tolerance grows with the size of the change.
  EXPECT_NEAR(half, (c.scalingAmount - 1.0f) * 0.5f + 1.0f, 0.05f * std::abs(c.scalingAmount - 1.0f));
  // This brings the total to 125 frames, a little past the 120 that two seconds take, so the
  // scaling has ended.
  lab.e.frames(65);
  EXPECT_NEAR(on<PuppetScale>("Scaler").masterScale, c.scalingAmount, 0.02f * std::abs(c.scalingAmount - 1.0f) + 1e-4f);
  EXPECT_EQ(findGameObject("Victim")->getComponent<headCollisionBreak>()->hasHitGround, c.blasts);
}

INSTANTIATE_TEST_SUITE_P(Amounts, SizePowerUp, testing::Values(SizeCase{0.5f, true}, SizeCase{10.0f, false}));

}  // namespace

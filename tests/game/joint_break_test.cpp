// The joint-break hazards on one fixture scene, broken by real joints giving way: each snap
// starts its hazard's show once, step by step on game time; a later snap on the same object
// does not start it again; a paused game holds the show where it is; the car wash plays each
// brush once whichever joint gives first; the star shoots only when pulled harder than its joint
// holds; the coal stops trembling once its prop has given; the bear trap closes once, on a breaker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hazards/joint_break/bear_trap_controller.h"
#include "hazards/joint_break/coal_mine_controller.h"
#include "hazards/joint_break/oxygen_mask_controller.h"
#include "hazards/joint_break/shooting_star_controller.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"
#include "test_support.h"
#include "toys/move_to_target_generic.h"

using namespace engine;

namespace {

// A fresh engine on the joint-break scene, run for one frame so that the components have started
// before a joint is broken.
struct JointLab {
  test::Engine e;
  JointLab() {
    e.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/joint_break.json");
    e.frames(1);
  }
  // Turns seconds into frames at 60 per second. The added 0.5 rounds to the nearest frame: a
  // difference of two times can come out just under a whole number, such as 29.999, and plain
  // truncation would lose a frame.
  void seconds(double s) { e.frames(static_cast<int>(s * 60.0 + 0.5)); }
};

// Inactive objects too: the hazards switch them on and off.
GameObject& obj(const char* name) {
  GameObject* found = nullptr;
  // The callback returns false once the name matches, which ends the walk at the first hit. The
  // final argument, true, makes the walk include inactive objects.
  forEachObject(
      [&](GameObject& g) {
        if (g.name() == name) found = &g;
        return !found;
      },
      true);
  // A misspelt or missing name fails the test with that name in the message, where a null
  // dereference would take down the whole test program.
  if (!found) throw std::runtime_error(std::string("no object ") + name);
  return *found;
}

// Lists the object's fixed joints in component order, leaving out those already on their way to
// destruction. The positions shift as joints break: once joint 0 has gone, the former joint 1 is
// found at index 0.
std::vector<FixedJoint*> standing(const char* object) {
  std::vector<FixedJoint*> out;
  for (const auto& c : obj(object).components()) {
    if (auto* j = dynamic_cast<FixedJoint*>(c.get()); j && !j->isBeingDestroyed()) out.push_back(j);
  }
  return out;
}

// The next physics step breaks joint `index` of the object: it now holds less than any load.
void snap(const char* object, size_t index = 0) {
  std::vector<FixedJoint*> joints = standing(object);
  // A failed assertion in a helper returns from the helper only. The calling test is marked as
  // failed but carries on.
  ASSERT_LT(index, joints.size()) << object;
  // Even a load of zero exceeds a negative break force. Nothing happens until the next physics
  // step, so the caller must let some time pass before looking at the result.
  joints[index]->breakForce = -1.0f;
}

std::string on(const char* name) { return obj(name).activeSelf() ? "1" : "0"; }
std::string stateOf(const char* name) { return obj(name).getComponent<Animator>()->currentState(); }
std::string playing(const char* name) { return obj(name).getComponent<Tween>()->isPlaying() ? "1" : "0"; }
std::string kinematic(const char* name) {
  return obj(name).getComponent<Rigidbody>()->isKinematic() ? "frozen" : "free";
}
Material& materialOf(const char* name, size_t i) { return *obj(name).getComponent<MeshRenderer>()->materials()[i]; }

struct Step {
  double at;  // seconds after the snap
  std::string state;
};

struct SnapCase {
  const char* object;
  std::function<std::string()> state;
  std::vector<Step> steps;      // the show, in order; the last one holds
  std::function<void()> reset;  // back to the look before the show
  std::string again;            // the state a second snap leaves after a reset
};

// The texture is created once and shared, because the state check compares pointers. A second
// texture with the same pixels would not count as the heartbeat screen.
std::shared_ptr<Texture> heartBeat() {
  static std::shared_ptr<Texture> t = std::make_shared<Texture>(2, 2, Color(0, 1, 0, 1));
  return t;
}

// Packs everything a show changes into one line of text, so a single comparison covers all of it
// and a failure prints the whole state. Each flag is 1 for on and 0 for off.
std::string fixtureState(const char* object) {
  const std::string o = object;
  if (o == "OxygenMask") {
    // The fading flag is set for any colour other than opaque white, so it reads the same during
    // the fade and after it.
    return "hand:" + on("OxygenHand") +
           " screen:" + (materialOf("IcuMachine", 1).mainTexture == heartBeat() ? "1" : "0") +
           " fading:" + (materialOf("Patient", 0).color != Color(1, 1, 1, 1) ? "1" : "0");
  }
  if (o == "Golf")
    return stateOf("GolfCar") + " hand:" + on("GolfHand") + " keep:" + on("GolfKeep") + " second:" + on("GolfGone1") +
           " fourth:" + on("GolfGone2");
  if (o == "Crocodile") {
    return stateOf("Croc") + " hand:" + on("CrocHand") +
           " mover:" + (obj("Croc").getComponent<MovetoTargetGeneric>()->enabled() ? "1" : "0") +
           " box:" + (obj("Croc").getComponent<BoxCollider>()->enabled() ? "1" : "0") +
           " gravity:" + (obj("Croc").getComponent<Rigidbody>()->useGravity() ? "1" : "0");
  }
  if (o == "Beehive") return "bees:" + on("Bees") + " swarm:" + on("Swarm") + " volume:" + on("SwarmVolume");
  if (o == "Walls") {
    // The two slam digits are the right wall and then the left. The joint count takes in only
    // those still standing, so it drops by one with each snap.
    return "hand:" + on("WallsHand") + " slam:" + playing("WallRight") + playing("WallLeft") +
           " joints:" + std::to_string(standing("Walls").size());
  }
  if (o == "Bull") return "charge:" + playing("BullBody") + " " + stateOf("BullBody");
  if (o == "Ladder") {
    const Puppet& p = *obj("LadderPuppet").getComponent<Puppet>();
    // The pin values are cut down to whole numbers to keep the text short, so 4/5 becoming 8/100
    // is visible but a change of less than one may not be.
    return "volume:" + on("LadderVolume") + " pin:" + std::to_string(static_cast<int>(p.pinPow)) + "/" +
           std::to_string(static_cast<int>(p.pinDistanceFalloff)) + " rail:" + kinematic("LadderRail");
  }
  if (o == "Thief") return "lasers:" + on("Lasers");
  return "?";
}

// Undoes the visible results of a show so that a second snap has something to change. Without it,
// a show that wrongly ran again would end in the state already reached and go unnoticed. Parts
// that the show itself returns to their starting state, such as the swarm and the crocodile's
// mover, are not touched here.
void resetFixture(const char* object) {
  const std::string o = object;
  if (o == "OxygenMask") {
    obj("OxygenHand").setActive(true);
    materialOf("IcuMachine", 1).mainTexture = nullptr;
    materialOf("Patient", 0).color = Color(1, 1, 1, 1);
  } else if (o == "Golf") {
    obj("GolfCar").getComponent<Animator>()->play("Idle");
    for (const char* n : {"GolfHand", "GolfGone1", "GolfGone2"}) obj(n).setActive(true);
  } else if (o == "Crocodile") {
    obj("Croc").getComponent<Animator>()->play("Idle");
    obj("CrocHand").setActive(true);
    obj("Croc").getComponent<BoxCollider>()->setEnabled(false);
    obj("Croc").getComponent<Rigidbody>()->setUseGravity(false);
  } else if (o == "Beehive") {
    obj("Bees").setActive(true);
    obj("SwarmVolume").setActive(false);
  } else if (o == "Walls") {
    obj("WallsHand").setActive(true);
    // Both walls are stopped so that a slam restarted by the second snap would read as playing
    // again.
    obj("WallRight").getComponent<Tween>()->pause();
    obj("WallLeft").getComponent<Tween>()->pause();
  } else if (o == "Bull") {
    obj("BullBody").getComponent<Tween>()->pause();
    obj("BullBody").getComponent<Animator>()->play("Idle");
  } else if (o == "Ladder") {
    obj("LadderVolume").setActive(false);
    Puppet& p = *obj("LadderPuppet").getComponent<Puppet>();
    p.pinPow = 4.0f;
    p.pinDistanceFalloff = 5.0f;
    // The rail is frozen again, because the show ends by freeing it and a second release could not
    // be seen otherwise.
    obj("LadderRail").getComponent<Rigidbody>()->setIsKinematic(true);
  } else if (o == "Thief") {
    obj("Lasers").setActive(false);
  }
}

// One hazard and what its show should look like. The times in the steps are moments to look,
// placed on either side of a change and not on it: the bull is still idle at 0.9 s and charging at
// 1.1 s, so the charge must begin between the two.
struct ShowCase {
  const char* object;
  std::vector<Step> steps;
  std::string again;
};

// A paused game holds every show at its first step; the hazards count game time, the cart's
// clean-up included.
const ShowCase kShows[] = {
    {"OxygenMask", {{0.1, "hand:1 screen:0 fading:1"}, {0.6, "hand:0 screen:1 fading:1"}}, "hand:1 screen:0 fading:0"},
    // the cart's list: the first entry stays, the second and third go (the third is empty), the fourth stays
    {"Golf",
     {{0.1, "GolfCarMove hand:0 keep:1 second:1 fourth:1"},
      {2.9, "GolfCarMove hand:0 keep:1 second:1 fourth:1"},
      {3.1, "GolfCarMove hand:0 keep:1 second:0 fourth:1"}},
     // the cart drives and the hint hides at every snap; the clean-up runs once
     "GolfCarMove hand:0 keep:1 second:1 fourth:1"},
    {"Crocodile",
     {{0.1, "BiteHigh hand:0 mover:1 box:0 gravity:0"}, {0.8, "BiteHigh hand:0 mover:0 box:1 gravity:1"}},
     "Idle hand:1 mover:0 box:0 gravity:0"},
    {"Beehive",
     {{0.1, "bees:1 swarm:0 volume:0"},
      {0.3, "bees:0 swarm:0 volume:0"},
      {0.5, "bees:0 swarm:1 volume:1"},
      {2.6, "bees:0 swarm:0 volume:1"}},
     "bees:1 swarm:0 volume:0"},
    {"Walls", {{0.1, "hand:0 slam:11 joints:1"}}, "hand:1 slam:00 joints:0"},
    {"Bull", {{0.1, "charge:0 Idle"}, {0.9, "charge:0 Idle"}, {1.1, "charge:1 Run"}}, "charge:0 Idle"},
    {"Ladder",
     {{0.1, "volume:1 pin:4/5 rail:frozen"}, {0.6, "volume:1 pin:8/100 rail:free"}},
     "volume:0 pin:4/5 rail:frozen"},
    {"Thief", {{0.1, "lasers:0"}, {0.4, "lasers:0"}, {0.6, "lasers:1"}}, "lasers:0"},
};

// The lab is a member, so each hazard in each test gets a newly loaded scene and no broken joints
// are carried over.
class Show : public testing::TestWithParam<ShowCase> {
 protected:
  void SetUp() override {
    obj("OxygenMask").getComponent<OxygenMaskController>()->heartBeat = heartBeat();
    Puppet& p = *obj("LadderPuppet").getComponent<Puppet>();
    // These are the starting pin values that the ladder's first step expects as 4/5, and the ones
    // the reset returns to.
    p.pinPow = 4.0f;
    p.pinDistanceFalloff = 5.0f;
  }
  // The time scale goes back to normal even when the pause test ends early, so that later tests do
  // not run in frozen time.
  void TearDown() override { Time::setTimeScale(1.0f); }
  JointLab lab;
};

TEST_P(Show, TheSnapPlaysTheShowInOrderOnce) {
  const ShowCase& c = GetParam();
  // If the last state already matched here, a hazard that did nothing at all could pass the later
  // checks.
  EXPECT_NE(fixtureState(c.object), c.steps.back().state) << "nothing has happened before the snap";
  snap(c.object);
  double clock = 0.0;
  for (const Step& s : c.steps) {
    // Step times count from the snap, so only the difference from the previous step is waited. For
    // the golf cart these waits are 0.1, 2.8 and 0.2 s.
    lab.seconds(s.at - clock);
    clock = s.at;
    EXPECT_EQ(fixtureState(c.object), s.state) << c.object << " at " << s.at << " s";
  }
  // Runs on to 3.5 s after the snap, beyond the latest step in the table at 3.1 s, to show that
  // nothing changes after the end.
  lab.seconds(3.5 - clock);
  EXPECT_EQ(fixtureState(c.object), c.steps.back().state) << c.object << " holds its last step";
  // A second joint giving on the same object does not start the show again.
  resetFixture(c.object);
  // The first joint no longer stands, so index 0 now means the next one on the same object.
  snap(c.object);
  // Four seconds outlast the longest show, so a delayed step that wrongly ran again would have
  // taken effect by now.
  lab.seconds(4.0);
  EXPECT_EQ(fixtureState(c.object), c.again) << c.object << " after a second snap";
}

TEST_P(Show, APausedGameHoldsTheShowAtItsFirstStep) {
  const ShowCase& c = GetParam();
  snap(c.object);
  // A short run is needed before the pause, because the joint breaks only in a physics step and
  // the first step of the show follows from that.
  lab.seconds(0.1);
  Time::setTimeScale(0.0f);
  // The frames go on for five seconds' worth at a time scale of zero. A hazard that counted real
  // time would be finished by the end of it.
  lab.seconds(5.0);
  EXPECT_EQ(fixtureState(c.object), c.steps.front().state) << c.object << " while paused";
  Time::setTimeScale(1.0f);
  // Together with the 0.1 s before the pause this makes 3.6 s of game time, enough for the latest
  // step at 3.1 s.
  lab.seconds(3.5);
  EXPECT_EQ(fixtureState(c.object), c.steps.back().state) << c.object << " after the pause";
}

INSTANTIATE_TEST_SUITE_P(JointBreak, Show, testing::ValuesIn(kShows),
                         [](const testing::TestParamInfo<ShowCase>& i) { return std::string(i.param.object); });

struct BrushCase {
  const char* name;
  size_t first;                         // joint 0 holds the right brush, joint 1 the left
  std::string afterFirst, afterSecond;  // right and left brush playing
};

class CarWash : public testing::TestWithParam<BrushCase> {};

TEST_P(CarWash, EachBrushSwingsOnceWhenItsOwnJointGives) {
  const BrushCase& c = GetParam();
  JointLab lab;
  snap("Brushes", c.first);
  lab.seconds(0.1);
  EXPECT_EQ(playing("BrushRight") + playing("BrushLeft"), c.afterFirst);
  EXPECT_EQ(on("BrushesHand"), "0");
  // Both brushes are stopped so that the next reading shows only what the second snap starts.
  obj("BrushRight").getComponent<Tween>()->pause();
  obj("BrushLeft").getComponent<Tween>()->pause();
  // One joint is left and it sits at index 0 whichever broke first. In the LeftFirst case, index 1
  // broke and gave 01, and this snap breaks the right joint and gives 10.
  snap("Brushes", 0);
  lab.seconds(0.1);
  EXPECT_EQ(playing("BrushRight") + playing("BrushLeft"), c.afterSecond) << "the other brush, never the first again";
}

INSTANTIATE_TEST_SUITE_P(JointBreak, CarWash,
                         testing::Values(BrushCase{"RightFirst", 0, "10", "01"}, BrushCase{"LeftFirst", 1, "01", "10"}),
                         [](const testing::TestParamInfo<BrushCase>& i) { return std::string(i.param.name); });

struct StarCase {
  float overBreakForce;  // the reported force less the star joint's break force
  bool shoots;
};

class Star : public testing::TestWithParam<StarCase> {};

TEST_P(Star, ShootsOnlyWhenPulledHarderThanItsJointHolds) {
  JointLab lab;
  auto& star = *obj("Star").getComponent<ShootingStarController>();
  // The callback is called directly, so the reported force can be set exactly. A force equal to
  // the break force is not enough to shoot, which is the case with 0 over it.
  star.OnJointBreak(star.shootingStar->breakForce + GetParam().overBreakForce);
  EXPECT_EQ(playing("StarTrail") == "1", GetParam().shoots);
  EXPECT_EQ(on("StarHand") == "0", GetParam().shoots);
  // The comparisons work in both directions: when the star should not shoot, the scale must differ
  // from 1.3, just as the trail must be still and the hand visible.
  EXPECT_EQ(obj("Star").transform().localScale() == Vector3(1.3f), GetParam().shoots);
  // A finished twinkle may have been removed or may still be there but killed, and both count as
  // stopped. The null test comes first so that isKilled() is not called on a missing tween.
  EXPECT_EQ(obj("Star").getComponent<Tween>() == nullptr || obj("Star").getComponent<Tween>()->isKilled(),
            GetParam().shoots)
      << "its twinkle stops";
}

INSTANTIATE_TEST_SUITE_P(JointBreak, Star,
                         testing::Values(StarCase{0.0f, false}, StarCase{-100.0f, false}, StarCase{1000.0f, true}));

TEST(JointBreak, TheCoalTremblesOnlyUntilItsPropGives) {
  JointLab lab;
  auto& mine = *obj("CoalMine").getComponent<CoalMineController>();
  mine.VibrateRocks();
  EXPECT_EQ(playing("Coal"), "1");
  // The tremble is paused by hand so that the call after the break can be judged. If that call
  // started it again, the tween would read as playing.
  obj("Coal").getComponent<Tween>()->pause();
  snap("CoalMine");
  lab.seconds(0.1);
  // The coal is no longer kinematic once the prop has given, so physics can move it.
  EXPECT_EQ(kinematic("Coal"), "free");
  mine.VibrateRocks();
  EXPECT_EQ(playing("Coal"), "0");
  EXPECT_TRUE(CoalMineController::isJointBreaked);
  // The flag is static and shared by every mine, so it would outlast the level that set it.
  // Loading the scene again has to clear it, even though the first lab is still in scope.
  JointLab next;
  EXPECT_FALSE(CoalMineController::isJointBreaked) << "a new level trembles again";
}

TEST(JointBreak, TheBearTrapDropsAndClosesOnceOnABreaker) {
  JointLab lab;
  // The component sits on the rope and the jaws are a separate object. The trigger calls below go
  // to the rope's component, and their effect is read from the jaws.
  auto& trap = *obj("TrapRope").getComponent<BearTrapController>();
  snap("TrapRope");
  lab.seconds(0.1);
  GameObject& jaws = obj("BearTrap");
  EXPECT_EQ(jaws.transform().parent(), nullptr) << "it drops on its own";
  EXPECT_FLOAT_EQ(jaws.getComponent<Rigidbody>()->mass(), BearTrapController::kDroppedMass);
  // This part is not tagged as a breaker, so the entry must be ignored. It must not use up the
  // single closing either, since the breaker after it still has to work.
  trap.OnTriggerEnter(*obj("Part").getComponent<Collider>());
  EXPECT_FALSE(jaws.getComponent<Animation>()->isPlaying()) << "only a breaker closes it";
  trap.OnTriggerEnter(*obj("Breaker").getComponent<Collider>());
  EXPECT_TRUE(jaws.getComponent<Animation>()->isPlaying());
  // The jaws do not become a breaker at the moment they start to close. The tag follows a little
  // later, within the 0.15 s waited below.
  EXPECT_NE(jaws.tag(), "breaker");
  lab.seconds(0.15);
  EXPECT_EQ(jaws.tag(), "breaker");
  // The animation is stopped by hand, so a second closing would be visible as playing again when
  // the breaker enters once more.
  jaws.getComponent<Animation>()->stop();
  trap.OnTriggerEnter(*obj("Breaker").getComponent<Collider>());
  EXPECT_FALSE(jaws.getComponent<Animation>()->isPlaying()) << "it closes once";
}

}  // namespace

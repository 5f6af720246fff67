// Clips, the clip player, the state machine and inverse kinematics.
#include "platform/animation/animation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_module.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_loader.h"
#include "test_support.h"

using namespace engine;
using test::calls;
using test::Recorder;

namespace {

// Builds small object hierarchies, moves them with clips, state machines and hand goals, and
// checks the resulting poses and the calls that recorders heard. Rig, AnimatedScene and ArmRig
// supply the objects; a test::Engine must exist before they create any. Some tests apply a clip
// directly at a given time, while the others run frames and let the player or animator advance.
// Event checks count exact strings such as "doll.Ping" in one log shared by the recorders, which
// has to start empty for each engine, or repeated runs within a test would add up.
int count(const std::string& call) { return static_cast<int>(std::count(calls().begin(), calls().end(), call)); }

// The dot product of two unit quaternions is the cosine of half the angle between them: for a turn
// of 90 degrees it is 0.7071, acos gives 45, and doubling gives 90. The absolute value is needed
// because q and -q are the same rotation, and the cap at 1 keeps rounding from making acos return
// NaN.
float angleBetween(const Quaternion& a, const Quaternion& b) {
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// Doll > Arm > Hand > Glove, with a recorder on the doll and on the arm.
struct Rig {
  // Members are initialised in the order they are declared, so each parent must stay above its
  // child and the objects above their recorders.
  GameObject& doll = createGameObject("Doll");
  GameObject& arm = createGameObject("Arm", &doll.transform());
  GameObject& hand = createGameObject("Hand", &arm.transform());
  GameObject& glove = createGameObject("Glove", &hand.transform());
  Recorder& dollRec = doll.addComponent<Recorder>();
  Recorder& armRec = arm.addComponent<Recorder>();
  // The label is the prefix in the call log, which is why the tests look for "doll.Ping".
  Rig() { dollRec.label = "doll"; }
};

TEST(AnimationCurve, HermiteSegmentsFollowTheTangentsAndHoldOutsideTheKeys) {
  const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  const AnimationCurve steep({{1, 1, 2, 2}, {0, 0, 2, 2}});  // keys out of order are sorted
  AnimationCurve stepped = AnimationCurve::linear(0, 0, 2, 4);
  // Without this key the line from (0, 0) to (2, 4) would give 2 at time 1; with it the curve
  // passes through 10.
  stepped.addKey({1, 10, 0, 0});
  struct Case {
    const AnimationCurve* curve;
    float time, value;
  };
  // At 0.25 the flat curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. Tangents of 2 add 2 *
  // (0.140625 - 0.046875) = 0.1875, hence 0.34375 for the steep one. Times before the first key or
  // after the last take that key's value.
  const Case cases[] = {{&flat, -1.0f, 0.0f},    {&flat, 0.25f, 0.15625f},  {&flat, 0.5f, 0.5f},
                        {&flat, 3.0f, 1.0f},     {&steep, 0.25f, 0.34375f}, {&steep, 0.5f, 0.5f},
                        {&stepped, 1.0f, 10.0f}, {&stepped, 2.0f, 4.0f},    {&stepped, 5.0f, 4.0f}};
  for (const Case& c : cases) EXPECT_NEAR(c.curve->evaluate(c.time), c.value, 1e-5f) << c.time;
  // A curve without keys evaluates to 0 instead of failing.
  EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
}

struct SwingCase {
  float time;
  Vector3 position;
  float yaw;       // arm rotation about Y
  float scale;     // Hermite with flat tangents: 1 + 2 * (3s^2 - 2s^3)
  float handRoll;  // hand rotation about Z
  bool gloveActive;
  bool armRecorderEnabled;
};

TEST(AnimationClip, SamplesAtAndBetweenKeys) {
  test::Engine e;
  Rig rig;
  ClipBinding swing(AnimationClip::load("animations/swing.json"), rig.doll);
  // At 0.8 the position is 0.8 * (2, 4, 0) = (1.6, 3.2, 0) and the yaw 0.8 * 90 = 72, while the
  // scale eases: 1 + 2 * 0.896 = 2.792. The two flags switch in steps, the glove already off at
  // 0.5. The row at 7 s repeats the one at 1 s, since time that does not loop stops at the clip's
  // end.
  const SwingCase cases[] = {
      {0.0f, {0, 0, 0}, 0, 1.0f, 0, true, true},      {0.25f, {0.5f, 1, 0}, 22.5f, 1.3125f, 45, true, true},
      {0.5f, {1, 2, 0}, 45, 2.0f, 90, false, true},   {0.8f, {1.6f, 3.2f, 0}, 72, 2.792f, 144, false, false},
      {1.0f, {2, 4, 0}, 90, 3.0f, 180, false, false}, {7.0f, {2, 4, 0}, 90, 3.0f, 180, false, false},
  };
  for (const SwingCase& c : cases) {
    SCOPED_TRACE(c.time);
    swing.apply(swing.clip()->localTime(c.time, false), 1.0f);
    const Transform& arm = rig.arm.transform();
    EXPECT_NEAR(glm::distance(arm.localPosition(), c.position), 0.0f, 1e-4f);
    EXPECT_NEAR(angleBetween(arm.localRotation(), eulerDegrees({0, c.yaw, 0})), 0.0f, 0.05f);
    EXPECT_NEAR(arm.localScale().x, c.scale, 1e-3f);
    EXPECT_NEAR(angleBetween(rig.hand.transform().localRotation(), eulerDegrees({0, 0, c.handRoll})), 0.0f, 0.05f);
    EXPECT_EQ(rig.glove.activeSelf(), c.gloveActive);
    EXPECT_EQ(rig.armRec.enabled(), c.armRecorderEnabled);
  }
}

TEST(AnimationClip, BlendsFromTheCurrentPoseAndWrapsLoopingTime) {
  test::Engine e;
  Rig rig;
  ClipBinding swing(AnimationClip::load("animations/swing.json"), rig.doll);
  rig.arm.transform().setLocalPosition({0, 0, 10});
  // A weight of 0.25 moves a quarter of the way from the current pose to the clip's: from (0, 0,
  // 10) towards (2, 4, 0) gives (0.5, 1, 7.5).
  swing.apply(1.0f, 0.25f);
  EXPECT_NEAR(glm::distance(rig.arm.transform().localPosition(), Vector3(0.5f, 1.0f, 7.5f)), 0.0f, 1e-4f);
  // The clip lasts 1 s, so 2.25 wraps to 0.25 when looping and is held at 1 when not.
  EXPECT_NEAR(swing.clip()->localTime(2.25, true), 0.25f, 1e-6f);
  EXPECT_NEAR(swing.clip()->localTime(2.25, false), 1.0f, 1e-6f);
}

TEST(AnimationClip, IsCachedPerAssetPath) {
  test::Engine e;
  EXPECT_EQ(AnimationClip::load("animations/swing.json"), AnimationClip::load("animations/swing.json"));
  EXPECT_THROW(AnimationClip::load("animations/missing.json"), DataError);
}

// A player that a level wakes in play must find its clip read already: the file that places it
// names the clip, whatever the order of the player's fields and however deep or asleep it lies.
TEST(AnimationClip, ASceneFileReadsAheadTheClipsOfItsPlayers) {
  test::Engine e;
  const AnimationModule& clips = *e.rt.module<AnimationModule>();
  const auto scene = SceneLoader(e.rt, "scenes/clips.json").loadSceneText(R"({"objects": [
    {"name": "Asleep", "active": false, "components": [{"clip": "hop", "type": "Animation"}]},
    {"name": "Door", "children": [
      {"name": "Leaf", "components": [{"type": "Animator"}, {"speed": 2, "type": "Animation", "clip": "swing"}]}]}]})");
  EXPECT_TRUE(clips.knowsClip("animations/hop.json"));
  EXPECT_TRUE(clips.knowsClip("animations/swing.json"));
  // No object in the scene names this clip, so it must stay unread; this shows that the two above
  // were read because of the scene and not because every clip is.
  EXPECT_FALSE(clips.knowsClip("animations/ping.json"));
}

struct BadClip {
  const char* text;
  const char* message;
};

class BadClips : public testing::TestWithParam<BadClip> {};

TEST_P(BadClips, FailNamingTheFileAndTheTrack) {
  // The parse has to throw: reaching FAIL means that bad text was accepted. The message must begin
  // with the file path, which is what rfind from position 0 returning 0 checks, and must contain
  // the case's fragment somewhere.
  try {
    AnimationClip::parse(GetParam().text, "animations/bad.json");
    FAIL() << "parsed";
  } catch (const DataError& err) {
    const std::string what = err.what();
    EXPECT_EQ(what.rfind("animations/bad.json", 0), 0u) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

// Each text pairs a mistake with the fragment its error must contain. The misspelt "positon" is
// intended: it proves that an unknown key is reported and not skipped, so it must not be
// corrected.
INSTANTIATE_TEST_SUITE_P(
    Clips, BadClips,
    testing::Values(
        BadClip{"{\"bones\": []}", "missing \"length\""},
        BadClip{"{\"length\": 1, \"wrap\": \"pingpong\"}", "\"wrap\""},
        BadClip{"{\"length\": 1, \"bones\": [{\"path\": \"Arm/Hand\", \"rotation\": [[0, [1, 2]]]}]}",
                "track bone 0 'Arm/Hand' rotation: key 0: expected Euler degrees"},
        BadClip{"{\"length\": 1, \"bones\": [{\"path\": \"Arm\", \"position\": [[1, [0,0,0]], [0, [1,1,1]]]}]}",
                "track bone 0 'Arm' position: key 1 is earlier"},
        BadClip{"{\"length\": 1, \"enabled\": [{\"path\": \"Arm\", \"component\": \"Nope\", \"keys\": [[0, true]]}]}",
                "unknown component type 'Nope'"},
        BadClip{"{\"length\": 1, \"events\": [{\"time\": 0.5}]}", "event 0"},
        BadClip{"{\"length\": 1, \"bones\": [{\"path\": \"Arm\", \"positon\": []}]}", "unknown key 'positon'"}));

// --- the clip player ------------------------------------------------------------------------------

TEST(AnimationPlayer, FiresEachEventOncePerPassEvenWhenAFrameJumpsOverIt) {
  // At 0.3 s a frame the player steps from 0.3 to 0.6, over the Ping at 0.5, so events must fire
  // when their time is crossed, not when a frame lands on it. Small and large steps have to give
  // the same counts.
  for (double frame : {1.0 / 60.0, 0.3}) {
    SCOPED_TRACE(frame);
    test::Engine e;
    Rig rig;
    auto& player = rig.doll.addComponent<Animation>();
    player.clip = "ping";
    e.rt.frame(frame);  // Start: plays
    while (e.rt.clock().time < 2.7) e.rt.frame(frame);
    // Stopping at about 2.7 s leaves the third pass past its Ping, at 2.5 s, but short of a fourth
    // start at 3 s.
    EXPECT_EQ(count("doll.Ping"), 3);
    EXPECT_EQ(count("doll.Say start"), 3);  // at 0, 1 and 2
    EXPECT_TRUE(player.isPlaying());
  }
}

TEST(AnimationPlayer, AClampedClipFiresOnceAndStops) {
  test::Engine e;
  Rig rig;
  auto& player = rig.doll.addComponent<Animation>();
  player.clip = "ping_once";
  e.frames(120);
  EXPECT_EQ(count("doll.Ping"), 1);
  EXPECT_FALSE(player.isPlaying());
  // A clip that has run to its end starts over from the beginning, so its event fires a second
  // time.
  player.play();
  e.frames(120);
  EXPECT_EQ(count("doll.Ping"), 2);
}

TEST(AnimationPlayer, StopAndDisableHoldThePose) {
  test::Engine e;
  Rig rig;
  auto& player = rig.doll.addComponent<Animation>();
  player.clip = "ping";
  // 25 frames are about 0.42 s, just short of the Ping at 0.5. Had the 30 disabled frames counted,
  // the player would have passed it; instead 10 more enabled frames bring it to about 0.58.
  e.frames(25);
  const float x = rig.doll.transform().localPosition().x;
  EXPECT_GT(x, 0.4f);
  player.setEnabled(false);
  e.frames(30);
  EXPECT_EQ(rig.doll.transform().localPosition().x, x);
  EXPECT_EQ(count("doll.Ping"), 0);
  player.setEnabled(true);
  e.frames(10);
  EXPECT_EQ(count("doll.Ping"), 1);  // crossed 0.5 s of its own time, not of the game's
  player.stop();
  const float stopped = rig.doll.transform().localPosition().x;
  e.frames(30);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(rig.doll.transform().localPosition().x, stopped);
}

// --- the state machine ------------------------------------------------------------------------

struct AnimatedScene {
  // Declared first, so that the runtime exists before the constructor loads the scene and looks up
  // its objects. The two pointers below are borrowed from that scene.
  test::Engine e;
  Animator* animator;
  GameObject* arm;
  AnimatedScene() {
    e.rt.loadSceneNow("scenes/animated.json");
    animator = findGameObject("Doll")->getComponent<Animator>();
    arm = findGameObject("Doll/Arm");
  }
  float armY() const { return arm->transform().localPosition().y; }
};

TEST(Animator, TriggersAndExitTimesMoveBetweenStates) {
  AnimatedScene s;
  s.e.frames(5);
  EXPECT_EQ(s.animator->currentState(), "Idle");
  EXPECT_EQ(s.armY(), 0.0f);

  s.animator->setTrigger("Jump");
  s.e.frames(1);
  EXPECT_EQ(s.animator->currentState(), "Jump");
  EXPECT_FLOAT_EQ(s.armY(), 5.0f);

  // Jump ends at its exit time and fades back to Idle over 0.2 s.
  s.e.frames(31);
  // During the fade currentState already names the state being entered, so isInTransition is what
  // tells that Jump still shows in the pose.
  EXPECT_EQ(s.animator->currentState(), "Idle");
  EXPECT_TRUE(s.animator->isInTransition());
  s.e.frames(6);
  // Roughly halfway through the fade of 12 frames, the arm is between Jump's height of 5 and
  // Idle's 0. The bounds are wide so that one frame more or less does not matter.
  EXPECT_GT(s.armY(), 0.5f);
  EXPECT_LT(s.armY(), 4.5f);
  s.e.frames(10);
  EXPECT_FALSE(s.animator->isInTransition());
  EXPECT_EQ(s.armY(), 0.0f);

  // A trigger is held until a transition from the current state uses it.
  s.animator->setTrigger("Wave");
  s.e.frames(1);
  EXPECT_EQ(s.animator->currentState(), "Wave");
  s.animator->setTrigger("Jump");
  s.e.frames(3);
  EXPECT_EQ(s.animator->currentState(), "Wave");
  // The unused Jump trigger is still waiting. Left set, it would take the animator out of Idle,
  // where Jump is accepted, within the frames that follow.
  s.animator->resetTrigger("Jump");
  s.animator->play("Idle");
  s.e.frames(3);
  EXPECT_EQ(s.animator->currentState(), "Idle");
}

TEST(Animator, PlayRestartsAStateAndUnknownNamesChangeNothing) {
  AnimatedScene s;
  s.animator->play("Wave");
  // 20 frames at double speed cover about 0.67 s of the clip, beyond the Ping at 0.5.
  s.e.frames(20);  // speed 2: past the middle of the clip
  EXPECT_EQ(count("doll.Ping"), 1);
  EXPECT_EQ(count("doll.Say start"), 1);
  s.animator->play("Wave");
  s.e.frames(1);
  EXPECT_EQ(count("doll.Say start"), 2);
  // One frame at speed 2 advances about 0.033, so a value under 0.05 shows that playing the
  // current state again rewound it.
  EXPECT_LT(s.animator->normalizedTime(), 0.05f);

  // Neither name exists in the controller. The calls must neither throw nor disturb the state
  // being played.
  s.animator->play("Flying");
  s.animator->setTrigger("Fly");
  s.animator->resetTrigger("Fly");
  s.e.frames(1);
  EXPECT_EQ(s.animator->currentState(), "Wave");
}

TEST(Animator, AClipEventCanSwitchTheStateItIsPlayedFrom) {
  AnimatedScene s;
  s.animator->play("Hop");
  s.e.frames(31);
  // The switch to Jump comes from an event of Hop's own clip, while that pass is still firing its
  // events. The animator must finish the pass even though the current state has changed under it.
  EXPECT_EQ(s.animator->currentState(), "Jump");
  EXPECT_FLOAT_EQ(s.armY(), 5.0f);
  EXPECT_EQ(count("doll.Ping"), 1);  // the rest of the pass still fires
}

TEST(Animator, DisabledFreezesThePoseAndFiresNoEvents) {
  AnimatedScene s;
  s.animator->play("Wave");
  s.e.frames(10);
  GameObject& doll = s.animator->gameObject();
  const float x = doll.transform().localPosition().x;
  const float t = s.animator->normalizedTime();
  s.animator->setEnabled(false);
  s.animator->setTrigger("Jump");
  // A full second would carry Wave past its Ping if the animator's time ran on. After enabling, 10
  // frames go from about 0.33 to 0.67 of the clip, so it resumes where it stopped and fires once.
  s.e.frames(60);
  EXPECT_EQ(doll.transform().localPosition().x, x);
  EXPECT_EQ(s.animator->normalizedTime(), t);
  EXPECT_EQ(count("doll.Ping"), 0);
  s.animator->setEnabled(true);
  s.e.frames(10);
  EXPECT_EQ(count("doll.Ping"), 1);
  EXPECT_GT(doll.transform().localPosition().x, x);
}

// --- inverse kinematics -----------------------------------------------------------------------

class Reacher : public Component {
 public:
  Vector3 goal{0.0f};
  // The scalar part comes first, so this is the identity: no rotation.
  Quaternion turn{1, 0, 0, 0};
  float weight = 1.0f;
  // Sets the goals afresh on each call because they last for one frame. The rotation weight stays
  // at 1 whatever the position weight is.
  void OnAnimatorIK(int) override {
    Animator* a = getComponent<Animator>();
    a->setIKPosition(IKGoal::RightHand, goal);
    a->setIKPositionWeight(IKGoal::RightHand, weight);
    a->setIKRotation(IKGoal::RightHand, turn);
    a->setIKRotationWeight(IKGoal::RightHand, 1.0f);
  }
};

// A 1 m upper arm and a 1 m forearm hanging down from the shoulder, slightly bent.
struct ArmRig {
  GameObject& body = createGameObject("Body");
  GameObject& upper = createGameObject("mixamorig:RightArm", &body.transform());
  GameObject& lower = createGameObject("mixamorig:RightForeArm", &upper.transform());
  GameObject& hand = createGameObject("mixamorig:RightHand", &lower.transform());
  Animator& animator = body.addComponent<Animator>();
  Reacher& reacher = body.addComponent<Reacher>();
  ArmRig() {
    // The shoulder is 2 m up and both bones are 1 m long, so the hand can reach goals up to 2 m
    // from (0, 2, 0).
    upper.transform().setLocalPosition({0, 2, 0});
    lower.transform().setLocalPosition({0, -1, 0});
    // In a perfectly straight arm the three joints lie on one line and define no plane to bend in;
    // 10 degrees give the elbow a direction.
    lower.transform().setLocalEulerAngles({10, 0, 0});
    hand.transform().setLocalPosition({0, -1, 0});
  }
};

TEST(AnimatorIK, TheTwoBoneSolverReachesReachableGoalsAndPointsAtFarOnes) {
  struct Case {
    Vector3 goal;
    Vector3 expected;
  };
  // The first three goals are about 1.22, 1.2 and 1.5 m from the shoulder, within reach. The last
  // is 5 m away, so the arm stretches towards it and the hand ends 2 m out, at (2, 2, 0).
  const Case cases[] = {{{1.0f, 1.5f, 0.5f}, {1.0f, 1.5f, 0.5f}},
                        {{0.0f, 2.0f, 1.2f}, {0.0f, 2.0f, 1.2f}},
                        {{0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}},
                        {{5.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.goal.x << "," << c.goal.y << "," << c.goal.z);
    test::Engine e;
    ArmRig rig;
    rig.reacher.goal = c.goal;
    rig.reacher.turn = eulerDegrees({0, 0, 90});
    e.frames(1);
    EXPECT_NEAR(glm::distance(rig.hand.transform().position(), c.expected), 0.0f, 5e-3f);
    // The shoulder stays put and the upper bone keeps its length, so the goal is met by turning
    // bones, not by moving or stretching them.
    EXPECT_NEAR(glm::distance(rig.upper.transform().position(), Vector3(0, 2, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(rig.lower.transform().position(), rig.upper.transform().position()), 1.0f, 1e-4f);
    EXPECT_NEAR(angleBetween(rig.hand.transform().rotation(), eulerDegrees({0, 0, 90})), 0.0f, 0.1f);
  }
}

TEST(AnimatorIK, GoalWeightsBlendAndLapseEachFrame) {
  test::Engine e;
  ArmRig rig;
  // This frame already solves at full weight towards the default goal, the origin, so rest is the
  // hand's place after that solve and not the pose built by ArmRig.
  e.frames(1);
  const Vector3 rest = rig.hand.transform().position();
  rig.reacher.goal = rest + Vector3(1.0f, 0.5f, 0.0f);
  rig.reacher.weight = 0.5f;
  e.frames(1);
  // Half the weight covers half the offset of (1, 0.5, 0). No clip resets the arm in between, so
  // the blend starts from where the previous frame left the hand.
  EXPECT_NEAR(glm::distance(rig.hand.transform().position(), rest + Vector3(0.5f, 0.25f, 0.0f)), 0.0f, 5e-3f);
  rig.reacher.setEnabled(false);  // no goals are set: the animated pose is left alone
  const Quaternion posed = rig.upper.transform().localRotation();
  e.frames(1);
  // Compared exactly, since without goals the solver must not write at all. A goal kept from the
  // last frame would pull the hand further and change this rotation.
  EXPECT_EQ(rig.upper.transform().localRotation(), posed);
}

}  // namespace

// Reacher can be named here, after the unnamed namespace has closed, because its members stay
// visible in the rest of the same source file.
ENGINE_COMPONENT(Reacher)

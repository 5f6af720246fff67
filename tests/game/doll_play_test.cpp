// The player's hand and the breaking of the doll: the part picker, the drag controller's force
// step and pin weights, the per-part breaker's thresholds and muscle rules, and the generic
// break-and-recolour hazard with its frame-counted colour fade.
#include <gtest/gtest.h>

#include "character/force_point.h"
#include "character/ragdoll_ref.h"
#include "character/select_nearest_joint.h"
#include "hazards/contact/break_ragdoll_with_time_force_and_change_color.h"
#include "hazards/contact/head_collision_break.h"
#include "platform/core/runtime.h"
#include "platform/input/input_script.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/store.h"

using namespace engine;

namespace {

// The doll on a floor with its drag controller, a hazard, a breaker and a loose arm, built on
// the game's own character prefab.
struct DollLevel {
  // Called while rt is being constructed, so it may read only members declared before rt.
  RuntimeOptions options() {
    RuntimeOptions o;
    o.frameTime = frameTime;
    return o;
  }
  // Must stay declared above rt, because options() reads it during rt's construction.
  double frameTime;
  // Declared before rt and therefore destroyed after it, so the store outlives the runtime that
  // works with it.
  std::unique_ptr<Store> store = Store::inMemory();
  Runtime rt;
  Puppet* puppet;
  selectNearestJoint* picker;
  forcePoint* drag;
  explicit DollLevel(double ft = 1.0 / 60.0) : frameTime(ft), rt(options()) {
    // The store becomes current before the scene loads, so scripts that read saved values while
    // loading find this one.
    Store::setCurrent(store.get());
    rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/doll_level.json");
    puppet = findGameObject("Doll/Puppet")->getComponent<Puppet>();
    picker = findObjectOfType<selectNearestJoint>();
    drag = findObjectOfType<forcePoint>();
  }
  ~DollLevel() { Store::setCurrent(nullptr); }
  // Adding 0.5 rounds to the nearest frame: 2.5 s is 150 frames at 1/60 and 50 at 1/20.
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / frameTime + 0.5); ++i) rt.frame();
  }
  GameObject& part(int muscle) { return puppet->muscles[static_cast<size_t>(muscle)].body->gameObject(); }
  // The part must carry a breaker, as the result is dereferenced without a check.
  headCollisionBreak& breaker(int muscle) { return *part(muscle).getComponent<headCollisionBreak>(); }
  Vector2 onScreen(const Vector3& world) {
    Vector3 s;
    Screen::worldToScreenPoint(world, s);
    return Vector2(s);
  }
};

TEST(PartPicker, TheNearestBodyPartOrSpikeIsPickedAndAMissKeepsTheLastPick) {
  DollLevel l;
  l.rt.frame();
  l.picker->nearest(l.part(12).transform().position() + Vector3(0.05f, 0.1f, 0));
  ASSERT_TRUE(l.picker->closestCollider);
  EXPECT_EQ(l.picker->closestCollider->name(), "mixamorig:Head");
  EXPECT_EQ(l.picker->closestRigidbody.get(), l.puppet->muscles[12].body.get());
  EXPECT_FLOAT_EQ(l.picker->choosenRagdoll, 1.0f);

  l.picker->nearest(findGameObject("spike")->transform().position());
  EXPECT_EQ(l.picker->closestCollider->name(), "spike") << "a spike is picked like a body part";
  EXPECT_FLOAT_EQ(l.picker->choosenRagdoll, 0.0f) << "no RagdollRef above the spike";

  // Picks the head again first, so that the miss that follows has an earlier body and value to
  // keep.
  l.picker->nearest(l.part(12).transform().position());
  l.picker->nearest({0, 30, 0});
  EXPECT_FALSE(l.picker->closestCollider) << "the collider is cleared by every search";
  EXPECT_EQ(l.picker->closestRigidbody.get(), l.puppet->muscles[12].body.get()) << "the body stays";
  EXPECT_FLOAT_EQ(l.picker->choosenRagdoll, 1.0f);
}

TEST(DragController, HoldingMakesTheDollLimpAndPullsItReleasingStiffensIt) {
  DollLevel l;
  l.seconds(0.5);
  const Vector2 hips = l.onScreen(l.part(0).transform().position());
  const float startY = l.part(0).transform().position().y;
  // The finger goes down on the hips at 0.6 s, is 150 units higher at 0.7 s and lets go at 2.5 s.
  // The position is taken after the doll has settled for half a second, so the touch lands on it.
  InputScript script = InputScript::parse(
      "{\"t\": 0.6, \"down\": [" + std::to_string(hips.x) + ", " + std::to_string(hips.y) +
          "]}\n{\"t\": 0.7, \"move\": [" + std::to_string(hips.x) + ", " + std::to_string(hips.y + 150) + "]}\n" +
          "{\"t\": 2.5, \"up\": [" + std::to_string(hips.x) + ", " + std::to_string(hips.y + 150) + "]}",
      "drag.jsonl");
  // The feeder holds the script by reference, so frames may run only while the script is in scope.
  l.rt.setInputFeeder([&](InputState& in, double now) { script.feed(in, now); });
  l.seconds(1.5);  // held since 0.6 s
  EXPECT_EQ(l.picker->closestCollider->name(), "mixamorig:Hips");
  EXPECT_FLOAT_EQ(l.puppet->pinWeight, 0.01f);
  EXPECT_GT(l.part(0).transform().position().y, startY + 0.3f) << "pulled up towards the finger";
  EXPECT_TRUE(l.drag->lineRenderer->enabled()) << "the drag line shows while pulling";
  // The clock now reads 3.0 s, half a second after the release.
  l.seconds(1.0);
  // Letting go does not bring back the 1.0 of an untouched doll; the pin weight ends at 0.55.
  EXPECT_FLOAT_EQ(l.puppet->pinWeight, 0.55f);
  EXPECT_FALSE(l.drag->lineRenderer->enabled());
  EXPECT_EQ(l.drag->forceMagnitude, 0.0f);
}

class HeldDoll : public testing::TestWithParam<const char*> {};

// Lifted 2 m by one part and held still, the doll hangs calm under the finger within a second,
// then gets its own damping back when it is let go.
TEST_P(HeldDoll, HangsCalmUnderAStillFingerWithinASecond) {
  DollLevel l;
  l.seconds(0.5);
  // Stays -1 if no muscle has the parameter's name, which the assertion below turns into a clear
  // failure before the value is used as an index.
  int muscle = -1;
  for (int i = 0; i < l.puppet->muscleCount(); ++i) {
    if (l.part(i).name() == GetParam()) muscle = i;
  }
  ASSERT_GE(muscle, 0);
  const Vector2 at = l.onScreen(l.part(muscle).transform().position());
  const std::string x = std::to_string(at.x), y = std::to_string(at.y), up = std::to_string(at.y + 400);
  const std::string line = "\n";
  InputScript script =
      InputScript::parse(R"({"t": 0.6, "down": [)" + x + ", " + y + "]}" + line + R"({"t": 0.8, "move": [)" + x + ", " +
                             up + "]}" + line + R"({"t": 2.9, "up": [)" + x + ", " + up + "]}",
                         "lift.jsonl");
  l.rt.setInputFeeder([&](InputState& in, double now) { script.feed(in, now); });
  // Starting from 0.5 s this brings the clock to 1.8 s.
  l.seconds(0.3 + 1.0);  // the finger stood still at 0.8 s
  ASSERT_EQ(l.picker->closestCollider->name(), GetParam());
  float fastest = 0.0f;
  // These 60 frames end at 2.8 s, just before the release at 2.9 s. The highest speed is kept, so
  // a single jerk in that second fails the test.
  for (int frame = 0; frame < 60; ++frame) {
    l.rt.frame();
    fastest = std::max(fastest, glm::length(l.part(0).getComponent<Rigidbody>()->angularVelocity()));
  }
  EXPECT_LT(fastest, 1.0f) << "radians per second of the hips, from 1 s to 2 s after the finger stopped";
  EXPECT_LT(glm::distance(l.part(muscle).transform().position(), l.drag->currentMousePositionWithRespToWorld), 0.5f)
      << "the part hangs at the finger";
  // Moves to 3.0 s, a tenth of a second after the release, by which time the damping must be back
  // on all muscles and not just on the held one.
  l.seconds(0.2);
  for (int i = 0; i < l.puppet->muscleCount(); ++i) {
    EXPECT_FLOAT_EQ(l.part(i).getComponent<Rigidbody>()->angularDrag(), 0.5f) << l.part(i).name();
  }
}

// Test names may not contain a colon, so the ten characters of "mixamorig:" are cut off:
// "mixamorig:Hips" becomes "Hips".
INSTANTIATE_TEST_SUITE_P(Parts, HeldDoll,
                         testing::Values("mixamorig:Hips", "mixamorig:Head", "mixamorig:LeftHand",
                                         "mixamorig:RightFoot"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param).substr(10); });

TEST(DragController, TouchesInTheBottomTenthPickNothing) {
  DollLevel l;
  l.seconds(0.2);
  // Screen y grows upwards, as the lifting tests rely on when they add to it, so 60 is close to
  // the bottom edge.
  InputScript script = InputScript::parse(R"({"t": 0.3, "down": [270, 60]})", "low.jsonl");
  l.rt.setInputFeeder([&](InputState& in, double now) { script.feed(in, now); });
  l.seconds(0.5);
  EXPECT_FALSE(l.picker->closestCollider);
  EXPECT_FLOAT_EQ(l.puppet->pinWeight, 1.0f);
}

TEST(DragController, AHandWithACollidingForearmPullsTheUpperArm) {
  DollLevel l;
  l.rt.frame();
  GameObject& hand = *findGameObject("Arm/ForeArm/mixamorig:LeftHand");
  // The pick is written by hand, so the test covers the force step alone and not the search.
  l.picker->closestCollider = hand.getComponent<Collider>();
  l.picker->closestRigidbody = hand.getComponent<Rigidbody>();
  l.drag->currentMousePositionWithRespToWorld = hand.transform().position() + Vector3(1, 0, 0);
  l.drag->applyforceToDoll(hand.transform().position());
  // The force shows up as velocity only after a physics step, so a frame must run before the
  // bodies are read.
  l.rt.frame();
  auto* arm = findGameObject("Arm")->getComponent<Rigidbody>();
  EXPECT_GT(arm->velocity().x, 0.1f) << "the grandparent's body takes the pull";
  EXPECT_NEAR(hand.getComponent<Rigidbody>()->velocity().x, 0.0f, 1e-4f);
  // The force is distance times spring: 1 m times 30 gives 30.
  EXPECT_NEAR(l.drag->forceMagnitude, 30.0f, 1e-3f) << "one metre at the shared spring of 30";
}

struct Impact {
  const char* tag;
  float impulse;
  bool breaks;
};

class ImpactThresholds : public testing::TestWithParam<Impact> {};

TEST_P(ImpactThresholds, OnlyAHitHarderThanTheThresholdBreaks) {
  DollLevel l;
  l.rt.frame();
  GameObject& other = createGameObject("other");
  other.setTag(GetParam().tag);
  Collision hit;
  hit.gameObject = &other;
  hit.impulse = {0, GetParam().impulse, 0};
  headCollisionBreak& head = l.breaker(12);
  // The handler is called directly with a collision that has only an object and an impulse, so no
  // physics contact is needed and the impulse is exact.
  head.OnCollisionEnter(hit);
  EXPECT_EQ(head.hasHitGround, GetParam().breaks);
  EXPECT_EQ(l.puppet->isDisconnected(12), GetParam().breaks);
  // Despite its name, the flag is also set when the ground breaks the part.
  EXPECT_EQ(findObjectOfType<RagdollRef>()->isbreakerOnly, GetParam().breaks);
}

// The limits are strict and depend on the tag: exactly 200 on the ground or 130 from a breaker
// does nothing. An untagged object breaks nothing even at 5000.
INSTANTIATE_TEST_SUITE_P(Cases, ImpactThresholds,
                         testing::Values(Impact{"ground", 200.0f, false}, Impact{"ground", 200.5f, true},
                                         Impact{"breaker", 130.0f, false}, Impact{"breaker", 131.0f, true},
                                         Impact{"Untagged", 5000.0f, false}));

struct Seams {
  int muscle;
  bool byImpact;
  // Listed in ascending order, since the test collects the severed muscles by rising index and
  // compares the vectors whole.
  std::vector<int> severed;
};

class BreakRules : public testing::TestWithParam<Seams> {};

TEST_P(BreakRules, ABrokenPartTakesItsLimbAlong) {
  DollLevel l;
  l.rt.frame();
  headCollisionBreak& b = l.breaker(GetParam().muscle);
  if (GetParam().byImpact) {
    GameObject& ground = createGameObject("ground");
    ground.setTag("ground");
    Collision hit;
    hit.gameObject = &ground;
    hit.impulse = {0, 500, 0};
    b.OnCollisionEnter(hit);
  } else {
    b.explode();
  }
  std::vector<int> severed;
  for (int i = 0; i < l.puppet->muscleCount(); ++i) {
    if (l.puppet->muscles[static_cast<size_t>(i)].severed) severed.push_back(i);
  }
  EXPECT_EQ(severed, GetParam().severed);
  EXPECT_FLOAT_EQ(l.puppet->pinPow, 8.0f);
  EXPECT_FALSE(l.puppet->fixTargetTransforms);
  auto* skin = findGameObject("Doll/Model/Body")->getComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(skin->sharedMaterials().front()->color, b.greyMaterial.front()->color) << "the doll turns grey";
  // The severed list was taken before this call, so only the flag is checked again after it.
  b.explode();  // a second call changes nothing
  EXPECT_TRUE(b.hasHitGround);
}

// A part takes along what hangs below it: breaking 9 severs 10 and 11 too, while breaking 10
// leaves 9 in place. For 13 the cause matters, because an impact also severs 15 and a direct
// explode() stops at 14.
INSTANTIATE_TEST_SUITE_P(Cases, BreakRules,
                         testing::Values(Seams{9, false, {9, 10, 11}}, Seams{9, true, {9, 10, 11}},
                                         Seams{13, true, {13, 14, 15}}, Seams{13, false, {13, 14}},
                                         Seams{10, false, {10, 11}}, Seams{12, false, {12}}));

// Runs the hazard's reaction to a collider of `tag` entering its volume.
void enter(const char* tag) {
  // Retags the scene's own breaker object and hands its collider to the handler without moving
  // anything. The new tag stays until the next call.
  GameObject& g = *findGameObject("Breaker");
  g.setTag(tag);
  findObjectOfType<BreakRagdollWithTimeForceAndChangeColor>()->OnTriggerEnter(*g.getComponent<Collider>());
}

TEST(GenericHazard, OnlyABreakerSetsItOffAndOnlyOnce) {
  DollLevel l;
  l.rt.frame();
  auto* hazard = findObjectOfType<BreakRagdollWithTimeForceAndChangeColor>();
  hazard->isShouldBreak = true;
  hazard->breakAfterTime = 1.0f;
  EXPECT_EQ(hazard->headCollisionBreak.size(), 16u);
  enter("ragdoll");
  // The wrong tag must leave the latch open, or the real breaker that follows would be ignored.
  EXPECT_FALSE(hazard->isOnce);
  enter("breaker");
  EXPECT_TRUE(hazard->isOnce);
  // 0.9 s is 54 frames; the 0.2 s after it brings the total to 1.1 s, just past the delay of 1 s.
  l.seconds(0.9);
  EXPECT_FALSE(l.breaker(0).hasHitGround) << "the break waits breakAfterTime";
  l.seconds(0.2);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(l.breaker(i).hasHitGround) << i;
}

TEST(GenericHazard, TheDollSetsItOffWhenItIsCarriedIn) {
  DollLevel l;
  auto* hazard = findObjectOfType<BreakRagdollWithTimeForceAndChangeColor>();
  // Without pins the muscles are not held to the animated pose and can be carried away.
  l.puppet->pinWeight = 0.0f;
  for (int f = 0; f < 120 && !hazard->isOnce; ++f) {
    // Velocity is set again before each frame on all muscles, so gravity and friction cannot build
    // up and the doll moves as one. At 3 m/s the 120 frames allow about 6 m.
    for (Muscle& m : l.puppet->muscles) m.body->setVelocity({3.0f, 0.0f, 0.0f});
    l.rt.frame();
  }
  EXPECT_TRUE(hazard->isOnce) << "the breaker the doll carries at its hips entered the volume";
  // Shows that the doll had to travel to the volume and did not touch it from the start.
  EXPECT_GT(l.part(0).transform().position().x, 2.0f);
}

struct FadeCase {
  double frameTime;
  float finalPercent;  // how far the fade gets before its two seconds run out
};

class ColourFade : public testing::TestWithParam<FadeCase> {};

TEST_P(ColourFade, CountsFramesNotSecondsAndEachMaterialStartsFromItsOwnColour) {
  DollLevel l(GetParam().frameTime);
  l.rt.frame();
  auto* hazard = findObjectOfType<BreakRagdollWithTimeForceAndChangeColor>();
  hazard->isShouldColorChange = true;
  auto* skin = findGameObject("Doll/Model/Body")->getComponent<SkinnedMeshRenderer>();
  std::vector<Color> before;
  // Colours are copied before the hazard starts, because the fade changes these materials.
  for (const auto& m : skin->materials()) before.push_back(m->color);
  enter("breaker");
  // Runs half a second beyond the fade's two seconds, so the colour is read after it has stopped.
  l.seconds(2.5);
  const Color target{1, 0, 0, 1};
  for (size_t i = 0; i < before.size(); ++i) {
    // Target green and blue are 0, so both shrink by the share completed: a green of 0.5 at 0.78
    // ends at 0.11. A fade from one shared start colour would miss this for materials that differ.
    const Color expected = Color::lerp(before[i], target, GetParam().finalPercent);
    const Color got = skin->materials()[i]->color;
    EXPECT_NEAR(got.g, expected.g, 0.02f) << "material " << i;
    EXPECT_NEAR(got.b, expected.b, 0.02f) << "material " << i;
  }
}

// Two seconds hold 120 frames at 60 a second but only 40 at 20 a second, so the slower run stops
// at about 78 percent while the faster one finishes.
INSTANTIATE_TEST_SUITE_P(FrameRates, ColourFade,
                         testing::Values(FadeCase{1.0 / 60.0, 1.0f}, FadeCase{1.0 / 20.0, 0.78f}));

}  // namespace

// The active rag doll: pinning, muscle drives, mapping and disconnecting, on the game's doll.
#include "platform/puppet/puppet.h"

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet_scale.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "test_support.h"

using namespace engine;

namespace {

// The game's own assets (the character prefab) with a scene from the test fixtures.
struct DollScene {
  Runtime rt;
  Puppet* puppet = nullptr;
  // The scene is fully loaded before the lookup, so the search sees its objects. A scene without a
  // puppet leaves the pointer null, which the first test asserts on before anything is indexed.
  explicit DollScene(const char* scene = "/scenes/doll_on_floor.json") {
    rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + scene);
    puppet = findObjectOfType<Puppet>();
  }
  // Counts in frames at 60 to the second. The added half rounds to the nearest whole frame instead
  // of cutting off: 0.5 s gives 30.5, so 30 frames, and a product that lands just under a whole
  // number does not lose one.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) rt.frame();
  }
  // The index is not checked. Its meaning is the muscle order listed in the first test: 0 hips, 3
  // left foot, 11 left hand, 12 head, 15 right hand.
  Rigidbody& body(int muscle) { return *puppet->muscles[static_cast<size_t>(muscle)].body; }
  Vector3 at(int muscle) { return body(muscle).position(); }
};

TEST(Puppet, TheDollHasTheRigTheBreakRulesExpect) {
  DollScene s;
  ASSERT_NE(s.puppet, nullptr);
  // The tests below address muscles by their place in this list, so a reordered rig has to be
  // followed by new numbers there.
  const char* order[] = {"Hips",      "LeftUpLeg", "LeftLeg",      "LeftFoot", "RightUpLeg",  "RightLeg",
                         "RightFoot", "Spine",     "Spine1",       "LeftArm",  "LeftForeArm", "LeftHand",
                         "Head",      "RightArm",  "RightForeArm", "RightHand"};
  // Fatal on a mismatch, because the loop below indexes sixteen muscles without a bounds check.
  ASSERT_EQ(s.puppet->muscleCount(), 16);
  for (int i = 0; i < 16; ++i) {
    GameObject& part = s.body(i).gameObject();
    EXPECT_EQ(part.name(), std::string("mixamorig:") + order[i]);
    EXPECT_EQ(part.tag(), "ragdoll");
    EXPECT_EQ(s.puppet->muscles[static_cast<size_t>(i)].target->gameObject().name(), part.name());
  }
  // The look: one skinned mesh over the model's bones, a material per part.
  auto* skin = findGameObject("Doll/Model/Body")->getComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  EXPECT_GE(skin->sharedMaterials().size(), 30u);
  EXPECT_EQ(skin->bones.size(), 16u);
  ASSERT_TRUE(skin->sharedMesh);
  EXPECT_EQ(skin->sharedMesh->submeshCount(), static_cast<int>(skin->sharedMaterials().size()));
}

TEST(Puppet, PinnedAtFullWeightTheBodiesHoldTheAnimatedPose) {
  DollScene s;
  // The largest distance over all muscles and all 120 frames, so a single bad frame of a single
  // body fails the test.
  float worst = 0.0f;
  for (int f = 0; f < 120; ++f) {
    s.rt.frame();
    for (const Muscle& m : s.puppet->muscles)
      worst = std::max(worst, glm::distance(m.body->position(), m.target->position()));
  }
  EXPECT_LT(worst, 0.05f);
}

TEST(Puppet, AtPinWeightPointZeroOneADollLiftedByOneHandHangsBelowIt) {
  DollScene s;
  s.seconds(0.5f);
  s.puppet->pinWeight = 0.01f;
  // Taken once, before the loop: the finger stays at a fixed point 1.2 m above where the hand was.
  const Vector3 grip = s.at(11) + Vector3(0, 1.2f, 0);
  Rigidbody& hand = s.body(11);
  // The force is worked out anew from the hand's place and speed before each frame. At the start,
  // with the hand at rest, it is 1.2 x 30 x 0.02 x 1000 = 720 upwards. It falls to zero when the
  // velocity reaches 30 times the offset, which is what damps the swing.
  for (int f = 0; f < 180; ++f) {
    // The finger's damped spring at the game's stiffness: (30 x offset - velocity) x step x 1000.
    hand.addForce(((grip - hand.position()) * 30.0f - hand.velocity()) * 0.02f * 1000.0f);
    s.rt.frame();
  }
  // At rest the spring pulls with 600 per metre of offset, so hanging 0.45 m low would mean a pull
  // of 270.
  EXPECT_LT(glm::distance(hand.position(), grip), 0.45f)
      << "the spring holds the doll's weight a little below the finger";
  EXPECT_LT(s.at(0).y, hand.position().y - 0.5f) << "the hips hang below the hand";
  EXPECT_LT(s.at(3).y, s.at(0).y) << "the feet hang below the hips";
  EXPECT_GT(s.at(3).y, 0.02f) << "lifted off the floor";
}

struct Release {
  float carried;   // metres to the side the finger takes the doll before letting go
  bool comesBack;  // pulled back to its spot and standing again
};

class PuppetRelease : public testing::TestWithParam<Release> {};

TEST_P(PuppetRelease, ReleasedItFallsWhereDroppedAndIsPulledBackOnlyNearItsSpot) {
  DollScene s;
  s.seconds(0.5f);
  s.puppet->pinWeight = 0.01f;
  for (int f = 0; f < 120; ++f) {  // carried aside and up, limp
    // All bodies get the same velocity, so the doll moves as one. Over 120 frames, two seconds, a
    // carried distance of 3 means 1.5 m/s sideways and 1 m of rise. Setting it before each frame
    // overrides what the last step did to the speed.
    for (Muscle& m : s.puppet->muscles) m.body->setVelocity({GetParam().carried / 2.0f, 0.5f, 0});
    s.rt.frame();
  }
  // Both cases get the same pin weight, so the distance alone decides whether the doll returns.
  s.puppet->pinWeight = 0.55f;
  s.seconds(4.0f);
  const Vector3 hips = s.at(0);
  if (GetParam().comesBack) {
    EXPECT_LT(std::abs(hips.x), 0.1f);
    EXPECT_GT(hips.y, 0.9f) << "standing at its spot again";
  } else {
    EXPECT_GT(hips.x, GetParam().carried * 0.8f) << "it stays where it fell";
    EXPECT_LT(hips.y, 0.4f) << "lying on the floor";
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, PuppetRelease, testing::Values(Release{0.3f, true}, Release{3.0f, false}));

TEST(Puppet, DisconnectingTheLeftArmInExplodeModeFreesItWhole) {
  DollScene s;
  s.seconds(0.5f);
  auto gap = [&](int a, int b) { return glm::distance(s.at(a), s.at(b)); };
  // The pair 8-9 is left out because that joint is the one expected to open. 9-10 and 10-11 are
  // in, since the freed arm must hold together.
  const std::vector<std::pair<int, int>> joined = {{0, 1},  {1, 2},   {2, 3},   {0, 7},  {7, 8},  {8, 12},
                                                   {8, 13}, {13, 14}, {14, 15}, {9, 10}, {10, 11}};
  std::vector<float> before;
  for (auto [a, b] : joined) before.push_back(gap(a, b));
  const float shoulder = gap(8, 9);

  s.puppet->disconnectMuscleRecursive(9, MuscleDisconnectMode::Explode);
  s.rt.frame();
  for (int i : {9, 10, 11}) {
    EXPECT_TRUE(s.puppet->isDisconnected(i));
    EXPECT_GT(s.body(i).velocity().x, 1.0f) << "muscle " << i << " flung outwards (the left side is +x)";
  }
  // Hips, spine, head and right arm: the recursion runs outwards from muscle 9 and must not reach
  // its parent or the parent's other branches.
  for (int i : {0, 7, 8, 12, 13}) EXPECT_FALSE(s.puppet->isDisconnected(i));
  s.seconds(1.0f);
  EXPECT_GT(gap(8, 9), shoulder + 0.3f) << "the arm has left the body";
  for (size_t k = 0; k < joined.size(); ++k) {
    EXPECT_NEAR(gap(joined[k].first, joined[k].second), before[k], 0.05f)
        << joined[k].first << "-" << joined[k].second << " stay joined";
  }
  EXPECT_TRUE(s.body(9).gameObject().activeInHierarchy()) << "disconnecting never deactivates";
}

TEST(Puppet, APinnedDollFollowsItsAnimation) {
  DollScene s;
  auto* animator = findGameObject("Doll/Model")->getComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  // One frame runs first, so the state and the hand's height below are read from the idle pose.
  s.rt.frame();
  EXPECT_EQ(animator->currentState(), "Idle");
  const float handBefore = s.at(15).y;
  animator->play("HandScane");
  s.seconds(1.5f);
  EXPECT_GT(s.at(15).y, handBefore + 0.3f) << "the right hand is raised to the scanner";
  const Muscle& hand = s.puppet->muscles[15];
  EXPECT_LT(glm::distance(hand.body->position(), hand.targetPosition), 0.1f);
}

TEST(Puppet, TheAnimatedDoubleHasTheModelWithoutPhysics) {
  Runtime rt;
  GameObject& d = instantiate(rt.prefab("character_double"));
  EXPECT_NE(d.transform().find("Model/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Head"), nullptr);
  EXPECT_NE(d.getComponentInChildren<Animator>(), nullptr);
  EXPECT_EQ(d.getComponentInChildren<Rigidbody>(), nullptr);
  EXPECT_EQ(d.getComponentInChildren<Puppet>(), nullptr);
}

TEST(Puppet, MasterScaleTwoDoublesTheDollsHeight) {
  // A fresh scene for each scale keeps the runs apart. The pair holds plain numbers, head above
  // left foot and the hips' mass, so nothing refers to the scene once it is gone.
  auto height = [](float scale) {
    DollScene s;
    findObjectOfType<PuppetScale>()->masterScale = scale;
    s.seconds(1.0f);
    return std::pair{s.at(12).y - s.at(3).y, s.body(0).mass()};
  };
  const auto [one, massOne] = height(1.0f);
  const auto [two, massTwo] = height(2.0f);
  EXPECT_NEAR(two / one, 2.0f, 0.05f);
  // Mass follows volume: twice the length gives 2 x 2 x 2 = 8 times the mass.
  EXPECT_NEAR(massTwo / massOne, 8.0f, 1e-3f);
}

// Stands in for an animator: poses one bone every frame.
class HoldPose : public Component {
 public:
  // Must be set before the first frame, since the update follows it without a check.
  Ref<Transform> bone;
  Quaternion pose{1, 0, 0, 0};
  void Update() override { bone->setLocalRotation(pose); }
};

TEST(Puppet, MuscleDrivesTurnTheJointToTheTargetsLocalRotation) {
  DollScene s("/scenes/puppet_arm.json");
  const Quaternion wanted = eulerDegrees({20, 0, 35});
  HoldPose& hold = findGameObject("Model")->addComponent<HoldPose>();
  hold.bone = &findGameObject("Model/Shoulder/Elbow")->transform();
  hold.pose = wanted;
  s.seconds(2.0f);
  // The second body's rotation seen from the first, which puts it in the same terms as the bone's
  // local rotation.
  const Quaternion got = glm::inverse(s.body(0).rotation()) * s.body(1).rotation();
  // The dot of two unit quaternions is the cosine of half the angle between them, so 3 degrees
  // become cos(1.5°), about 0.99966. The absolute value is needed because q and -q are the same
  // rotation. In the message, the minimum keeps rounding from pushing acos out of its range.
  EXPECT_GT(std::abs(glm::dot(got, wanted)), std::cos(glm::radians(3.0f) / 2.0f))
      << "off by " << glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(got, wanted))))) << " degrees";
}

}  // namespace

ENGINE_COMPONENT(HoldPose)

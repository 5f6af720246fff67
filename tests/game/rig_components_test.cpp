// The small components that fit the doll to a level: the two-doll referee, the stand-in that
// gives way to the ragdoll, motion limits, the IK turn, joint-break relays, the set-up tools and
// the animation switch under the finger.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "character/copy_pose_odin.h"
#include "character/custom_ik_controller.h"
#include "character/custom_y_motion_limits.h"
#include "character/enable_ragdoll.h"
#include "character/joint_break_manager.h"
#include "character/joint_break_proxy.h"
#include "character/populate_puppet_master_manager.h"
#include "character/ragdoll_anim_manager.h"
#include "character/ragdoll_controller.h"
#include "character/set_axises.h"
#include "character/two_ragdoll_controller.h"
#include "flow/game_manager.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/storage/store.h"

using namespace engine;

namespace {

// Checks the rig components one at a time, each in a fresh Level with an in-memory store. A test
// loads the prepared scene or builds a few objects by hand, then drives the component with frames
// or by calling its callback directly. Results are read from the objects themselves, and through
// LogWatch where the number of messages is part of the behaviour. LogWatch opens the trace only
// for the stretch it lives, so a test decides which messages count by where it declares one.
struct Level {
  std::unique_ptr<Store> store = Store::inMemory();
  Runtime rt;
  Level() { Store::setCurrent(store.get()); }
  ~Level() { Store::setCurrent(nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
};

// The log lines written while it lives, read back from the trace.
struct LogWatch {
  // The name is the same for every watch in a process, so two of them must not be alive at once.
  std::string path = testing::TempDir() + "/rig_log_" + std::to_string(getpid()) + ".jsonl";
  LogWatch() { EXPECT_TRUE(trace::open(path)); }
  ~LogWatch() {
    trace::close();
    std::remove(path.c_str());
  }
  std::vector<std::string> lines() {
    // The file is read through a second stream, which sees only what has already been written out.
    trace::flush();
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      if (j["type"] == "log") out.push_back(j["message"].get<std::string>());
    }
    return out;
  }
  int count(const std::string& part) {
    int n = 0;
    // Adds one for each line that contains the text, so a line holding it twice still counts once.
    for (const std::string& line : lines()) n += line.find(part) != std::string::npos;
    return n;
  }
};

}  // namespace

TEST(TwoDolls, TheLevelIsWonOnceWhenBothDollsHaveABrokenPart) {
  Level l;
  l.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/rig_components.json");
  l.frames(2);
  auto& first = *findGameObject("First")->getComponent<RagdollRef>();
  auto& second = *findGameObject("Second")->getComponent<RagdollRef>();
  TwoRagdollController& referee = *TwoRagdollController::Instance;
  ASSERT_TRUE(GameManager::instance);
  // The flag is set by hand in place of a real break; the referee finds it during the frames that
  // follow.
  first.isbreakerOnly = true;
  l.frames(3);
  EXPECT_FALSE(GameManager::instance->isWin) << "one broken doll is not enough";
  second.isbreakerOnly = true;
  // Opened just before the deciding frames: three frames run with both dolls broken, and exactly
  // one call may be logged.
  LogWatch log;
  l.frames(3);
  EXPECT_TRUE(GameManager::instance->isWin);
  EXPECT_TRUE(referee.callOnlyOne);
  EXPECT_EQ(log.count("update call"), 1);
  referee.gameObject().setActive(false);
  EXPECT_FALSE(referee.callOnlyOne) << "a deactivation re-arms it";
}

TEST(RagdollController, ALoadedDollIsLaunchedForwardsAndMadePhysical) {
  Level l;
  l.rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/rig_components.json");
  l.frames(3);
  auto& body = *findGameObject("Launched")->getComponent<Rigidbody>();
  EXPECT_FALSE(findGameObject("Launched/Limb")->getComponent<Rigidbody>()->isKinematic());
  EXPECT_EQ(findGameObject("Launched")->getComponent<RagdollController>()->rbs.size(), 2u);
  // Velocity is impulse over mass, so 2000 passes 100 for a mass below 20, leaving aside what
  // damping and contacts take.
  EXPECT_GT(body.velocity().z, 100.0f) << "an impulse of 2000 along z";
}

TEST(EnableRagdoll, OnlyABreakerSwitchesTheStandInAndOnlyOnce) {
  Level l;
  GameObject& holder = createGameObject("Holder");
  GameObject& rig = createGameObject("Rig");
  // The chain is Holder > Rig > Puppet. Only the link between Holder and Rig is to be cut, so the
  // puppet stays in its rig.
  rig.transform().setParent(&holder.transform());
  GameObject& puppet = createGameObject("Puppet");
  puppet.transform().setParent(&rig.transform());
  // Starts inactive, so that the switch can be seen to turn it on.
  puppet.setActive(false);
  GameObject& standIn = createGameObject("StandIn");
  standIn.addComponent<BoxCollider>().setIsTrigger(true);
  auto& enable = standIn.addComponent<EnableRagdoll>();
  enable.puppetMaster = &puppet;
  GameObject& plain = createGameObject("Plain");
  auto& plainCollider = plain.addComponent<SphereCollider>();
  GameObject& breaker = createGameObject("Breaker");
  breaker.setTag("breaker");
  auto& breakerCollider = breaker.addComponent<SphereCollider>();
  l.frames(1);

  // The callback is called directly, so no contact has to be simulated; the two colliders differ
  // in that only the second one's object has the "breaker" tag.
  enable.OnTriggerEnter(plainCollider);
  EXPECT_FALSE(enable.isOnce);
  EXPECT_TRUE(standIn.activeSelf());
  enable.OnTriggerEnter(breakerCollider);
  EXPECT_TRUE(enable.isOnce);
  EXPECT_FALSE(standIn.activeSelf());
  EXPECT_TRUE(puppet.activeSelf());
  EXPECT_EQ(rig.transform().parent(), nullptr) << "the rig leaves its holder";
  rig.transform().setParent(&holder.transform());
  standIn.setActive(true);
  enable.OnTriggerEnter(breakerCollider);
  EXPECT_TRUE(standIn.activeSelf()) << "a second breaker changes nothing";
  EXPECT_EQ(rig.transform().parent(), &holder.transform());
}

TEST(CustomYMotionLimits, TheBodyIsHeldAtItsOwnPlaceWithinTheBand) {
  // One case below the band, one inside and one above: -8 is raised to -5, 2 stays, and 9 is
  // lowered to 5.
  const struct { float y, expected; } cases[] = {{-8.0f, -5.0f}, {2.0f, 2.0f}, {9.0f, 5.0f}};
  for (const auto& c : cases) {
    Level l;
    GameObject& limiter = createGameObject("Limiter");
    // The body starts at the origin, so ending at x 1 and z 2 shows that it was brought to the
    // limiter's place, with only y clamped.
    limiter.transform().setPosition({1.0f, c.y, 2.0f});
    GameObject& body = createGameObject("Body");
    auto& rb = body.addComponent<Rigidbody>();
    // Gravity does not move a kinematic body, so the height read at the end comes from the limits
    // alone.
    rb.setIsKinematic(true);
    body.addComponent<SphereCollider>();
    limiter.addComponent<CustomYMotionLimits>().rb = &rb;
    l.frames(10);
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-4f) << c.y;
    EXPECT_NEAR(body.transform().position().y, c.expected, 1e-4f) << c.y;
    EXPECT_NEAR(body.transform().position().z, 2.0f, 1e-4f) << c.y;
  }
}

TEST(CustomIKController, TheHandleTurnsByTheHintsAngleOnceAndStaysWhereItIs) {
  Level l;
  GameObject& target = createGameObject("Target");
  // Seen from the target at (0, 0, 2), the hint lies along (0, 0, -2) and the handle along (2, 0,
  // 0). Their dot product is 0, which makes the angle 90 degrees.
  target.transform().setPosition({0, 0, 2});
  GameObject& hint = createGameObject("Hint");
  hint.transform().setPosition({0, 0, 0});
  GameObject& handle = createGameObject("Handle");
  handle.transform().setPosition({2, 0, 2});  // at a right angle to the hint, seen from the target
  auto& ik = handle.addComponent<CustomIKController>();
  ik.target = &target.transform();
  ik.ikHandle = &handle.transform();
  ik.hintTransform = &hint.transform();
  l.frames(1);
  const Quaternion once = handle.transform().rotation();
  EXPECT_NEAR(glm::degrees(glm::angle(once)), 90.0f, 0.01f) << "the angle, not ten times it";
  l.frames(5);
  // For unit quaternions a dot product of 1 means the same rotation. A further turn of 90 degrees
  // about the same axis would bring it down to about 0.71, so a turn that added up over the frames
  // is caught.
  EXPECT_NEAR(glm::dot(handle.transform().rotation(), once), 1.0f, 1e-5f) << "steady frame after frame";
  EXPECT_EQ(handle.transform().position(), Vector3(2, 0, 2));

  ik.hintTransform.reset();
  l.frames(1);
  // From (2, 0, 2) to the target at (0, 0, 2) is (-2, 0, 0), so the handle must face along (-1, 0,
  // 0).
  EXPECT_NEAR(glm::dot(handle.transform().forward(), Vector3(-1, 0, 0)), 1.0f, 1e-4f) << "without a hint it looks";
}

TEST(JointBreakManager, AnyBreakReleasesTheWholeSetWhileTheManagerIsActive) {
  Level l;
  // The return type is spelled out because a lambda without it would drop the reference and return
  // by value. Gravity is off so that the pieces do not fall while the joints are tested.
  auto piece = [](const std::string& name, Vector3 at) -> GameObject& {
    GameObject& g = createGameObject(name);
    g.transform().setPosition(at);
    g.addComponent<Rigidbody>().setUseGravity(false);
    g.addComponent<BoxCollider>();
    return g;
  };
  GameObject& a = piece("A", {0, 0, 0});
  GameObject& b = piece("B", {2, 0, 0});
  GameObject& c = piece("C", {4, 0, 0});
  auto& ab = a.addComponent<HingeJoint>();
  ab.connectedBody = b.getComponent<Rigidbody>();
  auto& bc = b.addComponent<HingeJoint>();
  bc.connectedBody = c.getComponent<Rigidbody>();
  // C reports the break, but its own joint is not in the manager's set. The joints of A and B must
  // go although neither of them broke.
  auto& proxy = c.addComponent<JointBreakProxy>();
  auto& own = c.addComponent<HingeJoint>();
  proxy.joint = &own;
  GameObject& m = createGameObject("Manager");
  auto& manager = m.addComponent<JointBreakManager>();
  manager.activeJoints = {&ab, &bc};
  manager.box.bounciness = 0.75f;
  l.frames(1);

  // The same break is reported twice, first with the manager inactive and then with it active, so
  // its active state is what makes the difference.
  m.setActive(false);
  proxy.OnJointBreak(100.0f);
  l.frames(1);
  EXPECT_TRUE(a.getComponent<HingeJoint>()) << "an inactive manager does not listen";
  m.setActive(true);
  proxy.OnJointBreak(100.0f);
  // The joints are looked up again after a frame, which gives the release time to take effect.
  l.frames(1);
  EXPECT_FALSE(a.getComponent<HingeJoint>());
  EXPECT_FALSE(b.getComponent<HingeJoint>());
  // 0.75 is the value set on the manager's own material, so the released pieces have taken it
  // over.
  EXPECT_FLOAT_EQ(a.getComponent<Collider>()->material().bounciness, 0.75f);
  EXPECT_FLOAT_EQ(b.getComponent<Collider>()->material().bounciness, 0.75f);
  proxy.OnJointBreak(100.0f);  // the set is gone: nothing more happens
  manager.activeJoints.clear();
  // Called directly on the emptied set: the joint named as broken must itself be left in place.
  manager.HandleJointBreak(own, 1.0f);
  EXPECT_TRUE(c.getComponent<HingeJoint>()) << "an empty set releases nothing";
}

TEST(SetUpTools, ShortBoneListsAndMismatchedSkeletonsCopyWhatTheyCanAndSaySo) {
  Level l;
  GameObject& p = createGameObject("Puppet");
  auto& puppet = p.addComponent<Puppet>();
  // Three muscles against two bones: the copy has to stop at the shorter list and leave the third
  // muscle without a target.
  puppet.muscles.resize(3);
  GameObject& bones = createGameObject("Bones");
  auto& list = bones.addComponent<RagdollComponents>();
  GameObject& hips = createGameObject("Hips");
  GameObject& spine = createGameObject("Spine");
  list.rdTransforms = {&hips.transform(), &spine.transform()};
  auto& populate = createGameObject("Tool").addComponent<PopulatePuppetMasterManager>();
  populate.puppetMaster = &puppet;
  populate.ragdoll = &list;
  // Stays open to the end of the test, so it also collects the messages of the pose copy further
  // down.
  LogWatch log;
  populate.PopulatePP();
  EXPECT_EQ(puppet.muscles[0].target.get(), &hips.transform());
  EXPECT_EQ(puppet.muscles[1].target.get(), &spine.transform());
  EXPECT_FALSE(puppet.muscles[2].target);
  EXPECT_EQ(log.count("2 entries for 3 muscles"), 1);

  // from: root > (a > a1, b); to: root > (a > (a1, extra), b): a's children differ in number.
  auto node = [](const std::string& name, GameObject* parent) -> GameObject& {
    GameObject& g = createGameObject(name);
    // The parent is set before any caller gives a local position, so those positions are relative
    // to it.
    if (parent) g.transform().setParent(&parent->transform());
    return g;
  };
  GameObject& from = node("From", nullptr);
  GameObject& fa = node("a", &from);
  node("a1", &fa).transform().setLocalPosition({1, 1, 1});
  node("b", &from).transform().setLocalPosition({0, 2, 0});
  fa.transform().setLocalPosition({3, 0, 0});
  GameObject& to = node("To", nullptr);
  GameObject& ta = node("a", &to);
  GameObject& ta1 = node("a1", &ta);
  node("extra", &ta);
  GameObject& tb = node("b", &to);
  auto& copy = from.addComponent<CopyPoseOdin>();
  copy.referenceTransform_Mixamo = &from.transform();
  copy.toBeAppliedTransform_Mixamo = &to.transform();
  // The roots have two children each, so both pairs are visited. The pair a gets its position,
  // then has one child against two, which logs the mismatch and ends that branch without "Done".
  // The pair b has no children and logs "Done", and the roots log the second.
  copy.CopyPose_();
  EXPECT_EQ(ta.transform().localPosition(), Vector3(3, 0, 0));
  EXPECT_EQ(tb.transform().localPosition(), Vector3(0, 2, 0)) << "the pair after the mismatch is still copied";
  // The source a1 is at (1, 1, 1), so a zero here shows that it was not reached.
  EXPECT_EQ(ta1.transform().localPosition(), Vector3(0, 0, 0)) << "below the mismatch nothing is copied";
  EXPECT_EQ(log.count("Child count is not the same"), 1);
  EXPECT_EQ(log.count("Done"), 2) << "once for each pair walked through: b and the roots";
}

TEST(SetAxises, OnlyATappedSpikeTakesThePlayersDepth) {
  Level l;
  GameObject& player = createGameObject("Player");
  player.transform().setLocalPosition({0, 0, 3});
  for (const char* name : {"spike", "rock"}) {
    GameObject& g = createGameObject(name);
    g.transform().setLocalPosition({1, 2, -4});
    // Both objects are set up alike except for the name, so the name decides: the spike goes from
    // z -4 to the player's 3, and the rock keeps -4. x and y stay as they were in both cases.
    auto& axes = g.addComponent<SetAxises>();
    axes.player = &player;
    axes.OnMouseDown();
    const float z = std::string(name) == "spike" ? 3.0f : -4.0f;
    EXPECT_EQ(g.transform().localPosition(), Vector3(1, 2, z)) << name;
  }
}

TEST(RagdollAnimManager, WithoutADragControllerTheAnimationStopsWhileTheFingerIsDown) {
  Level l;
  GameObject& doll = createGameObject("Doll");
  auto& anim = doll.addComponent<Animator>();
  doll.addComponent<ragdollAnimManager>();
  l.frames(1);
  l.rt.input().pointerDown({100, 300});
  l.frames(1);
  EXPECT_FALSE(anim.enabled());
  // The finger is still held but not newly pressed in these frames, so the animation must stay off
  // without another press.
  l.frames(2);
  EXPECT_FALSE(anim.enabled());
  l.rt.input().pointerUp({100, 300});
  l.frames(1);
  EXPECT_TRUE(anim.enabled());
}

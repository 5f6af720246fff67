// Objects, transforms, activation, lookups, references, destruction and copies.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "test_support.h"

using namespace engine;
using test::calls;
using test::Recorder;

namespace {

// Exercises the engine's object model without scene files: each test starts an Engine, creates
// objects in code, steps whole frames with frames(n) and checks the outcome. Poses are compared
// through near() with a small tolerance, as they pass through floating-point rotations. The order
// of lifecycle callbacks is read from calls(), the log that Recorder components write to. Work put
// off to a frame, such as Start, Update and destruction, shows only after frames() has run.
bool near(const Vector3& a, const Vector3& b, float eps = 1e-4f) { return glm::all(glm::epsilonEqual(a, b, eps)); }

TEST(Transform, WorldPoseFollowsParentAndSetParentKeepsOrResetsIt) {
  test::Engine e;
  GameObject& parent = createGameObject("parent");
  GameObject& child = createGameObject("child");
  parent.transform().setPosition({1, 2, 3});
  parent.transform().setRotation(eulerDegrees({0, 90, 0}));
  parent.transform().setLocalScale(Vector3(2.0f));
  child.transform().setPosition({0, 0, 5});

  child.transform().setParent(&parent.transform(), true);
  EXPECT_TRUE(near(child.transform().position(), {0, 0, 5}));
  // Keeping the world pose under a parent scaled by 2 halves the local scale, so the child's size
  // in the world stays 1.
  EXPECT_TRUE(near(child.transform().localScale(), Vector3(0.5f)));

  child.transform().setParent(nullptr, true);
  child.transform().setLocalPosition({1, 0, 0});
  // With false the local values stay as they are and the world pose is worked out anew from the
  // parent.
  child.transform().setParent(&parent.transform(), false);
  // Local (1,0,0) scaled by 2 and turned 90 degrees about y lands at parent + (0,0,-2).
  EXPECT_TRUE(near(child.transform().position(), {1, 2, 1}));
  EXPECT_TRUE(near(parent.transform().inverseTransformPoint(child.transform().position()), {1, 0, 0}));

  parent.transform().setPosition({0, 0, 0});
  // The parent's turn and scale still apply, so only the offset (0, 0, -2) remains once it sits at
  // the origin.
  EXPECT_TRUE(near(child.transform().position(), {0, 0, -2}));
}

TEST(Transform, EulerRoundTripAndForward) {
  test::Engine e;
  for (Vector3 deg : {Vector3(10, 20, 30), Vector3(0, 270, 0), Vector3(80, 0, 45)}) {
    // The angles themselves are not compared, since different triples can describe one rotation:
    // 270 and -90 degrees, for instance. Forward and up together fix a rotation, so the test turns
    // those two vectors and compares the results.
    const Vector3 back = toEulerDegrees(eulerDegrees(deg));
    EXPECT_TRUE(glm::length(eulerDegrees(back) * kForward - eulerDegrees(deg) * kForward) < 1e-4f);
    EXPECT_TRUE(glm::length(eulerDegrees(back) * kUp - eulerDegrees(deg) * kUp) < 1e-4f);
  }
  GameObject& g = createGameObject("g");
  g.transform().setEulerAngles({0, 90, 0});
  // Forward is +z at rest, and a yaw of 90 degrees turns it to +x.
  EXPECT_TRUE(near(g.transform().forward(), {1, 0, 0}));
  g.transform().lookAt({0, 0, -10});
  EXPECT_TRUE(near(g.transform().forward(), {0, 0, -1}));
}

TEST(Transform, FindByPathAndChildOrder) {
  test::Engine e;
  GameObject& root = createGameObject("root");
  GameObject& a = createGameObject("a", &root.transform());
  GameObject& b = createGameObject("b", &root.transform());
  GameObject& deep = createGameObject("mixamorig:Hips", &a.transform());
  // Only '/' separates the steps of a path, so the colon belongs to the name. find() starts below
  // the object, findDeep() takes a bare name at any depth, and findGameObject() wants the path
  // from the root's name on.
  EXPECT_EQ(root.transform().find("a/mixamorig:Hips"), &deep.transform());
  EXPECT_EQ(root.transform().find("b/missing"), nullptr);
  EXPECT_EQ(root.transform().findDeep("mixamorig:Hips"), &deep.transform());
  EXPECT_EQ(findGameObject("root/a/mixamorig:Hips"), &deep);
  b.transform().setSiblingIndex(0);
  EXPECT_EQ(root.transform().child(0), &b.transform());
  // Moving b to the front pushes a from 0 to 1.
  EXPECT_EQ(a.transform().siblingIndex(), 1);
}

TEST(Activation, InactiveParentHidesSubtreeAndAwakeWaitsForFirstActivation) {
  test::Engine e;
  GameObject& parent = createGameObject("parent");
  parent.setActive(false);
  GameObject& child = createGameObject("child", &parent.transform());
  child.addComponent<Recorder>().label = "c";
  EXPECT_TRUE(calls().empty()) << "no Awake while the parent is inactive";
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched; only the hierarchy makes it inactive.
  EXPECT_TRUE(child.activeSelf());

  parent.setActive(true);
  EXPECT_EQ(calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  e.frames(1);
  parent.setActive(false);
  parent.setActive(true);
  // Switching off and on again repeats OnDisable and OnEnable, while Awake and Start run once in a
  // component's life.
  EXPECT_EQ(calls(), (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnEnable"}));
}

TEST(Activation, DisabledComponentGetsNoUpdateButKeepsItsStart) {
  test::Engine e;
  Recorder& r = createGameObject("g").addComponent<Recorder>();
  r.setEnabled(false);
  e.frames(3);
  EXPECT_EQ(r.updates, 0);
  // addComponent() on an active object runs Awake and OnEnable at once, before setEnabled(false)
  // is reached. Start was still due, so it has to wait.
  EXPECT_EQ(calls(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r.setEnabled(true);
  e.frames(2);
  // Two frames give two updates, so Start and the first Update fall in the same frame. Updates are
  // counted, not logged, which leaves Start as the last entry.
  EXPECT_EQ(r.updates, 2);
  EXPECT_EQ(calls().back(), "r.Start");
}

TEST(Lookup, ComponentsOnSelfChildrenParentsAndAcrossScenes) {
  test::Engine e;
  GameObject& root = createGameObject("root");
  GameObject& mid = createGameObject("mid", &root.transform());
  GameObject& leaf = createGameObject("leaf", &mid.transform());
  Recorder& onMid = mid.addComponent<Recorder>();
  Recorder& onLeaf = leaf.addComponent<Recorder>();
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), &onMid);
  // The search upwards begins with the object itself, so the leaf finds its own component before
  // mid's.
  EXPECT_EQ(leaf.getComponentInParent<Recorder>(), &onLeaf);
  EXPECT_EQ(root.getComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&onMid, &onLeaf}));
  mid.setActive(false);
  // An inactive object hides itself and everything below it from the search unless `true` asks for
  // inactive ones too.
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.getComponentsInChildren<Recorder>(true).size(), 2u);

  GameObject& later = createGameObject("later");
  Recorder& onLater = later.addComponent<Recorder>();
  // Moves the object to the persistent scene, which puts it first below although it was created
  // last.
  dontDestroyOnLoad(later);
  mid.setActive(true);
  // The persistent scene comes first in scene order.
  EXPECT_EQ(findObjectsOfType<Recorder>(), (std::vector<Recorder*>{&onLater, &onMid, &onLeaf}));
  EXPECT_EQ(findObjectOfType<Recorder>(), &onLater);
  root.setTag("ground");
  EXPECT_EQ(findWithTag("ground"), &root);
}

TEST(Destroy, IsDeferredToTheEndOfTheFrameAndReferencesThenTestFalse) {
  test::Engine e;
  GameObject& g = createGameObject("g");
  Recorder& r = g.addComponent<Recorder>();
  Ref<GameObject> ref(&g);
  Ref<Recorder> rref(&r);
  e.frames(1);
  destroy(g);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  e.frames(1);
  EXPECT_FALSE(ref);
  // A reference to a component turns false as well when its whole object is destroyed.
  EXPECT_FALSE(rref);
  EXPECT_EQ(calls().back(), "r.OnDestroy");
  EXPECT_EQ(findGameObject("g"), nullptr);
}

TEST(Destroy, DelayedDestroyWaitsGameTime) {
  test::Engine e;
  Ref<GameObject> ref(&createGameObject("g"));
  destroy(*ref, 0.5f);
  e.frames(29);  // 0.483 s
  EXPECT_TRUE(ref);
  // 31 frames are 0.517 s, just past the delay of 0.5 s.
  e.frames(2);
  EXPECT_FALSE(ref);
}

TEST(Destroy, ComponentAloneLeavesItsObject) {
  test::Engine e;
  GameObject& g = createGameObject("g");
  Recorder& r = g.addComponent<Recorder>();
  destroy(r);
  e.frames(1);
  EXPECT_EQ(g.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(calls().back(), "r.OnDestroy");
}

TEST(Instantiate, DeepCopyRemapsInternalReferencesAndKeepsOutsideOnes) {
  test::Engine e;
  GameObject& outside = createGameObject("outside");
  GameObject& original = createGameObject("doll");
  GameObject& arm = createGameObject("arm", &original.transform());
  arm.transform().setLocalPosition({1, 0, 0});
  Recorder& rootRec = original.addComponent<Recorder>();
  Recorder& armRec = arm.addComponent<Recorder>();
  // Two references point inside the copied tree, to the arm and its component, and one points
  // outside it. The copy must redirect the first two and leave the third.
  rootRec.other = &arm;
  rootRec.peer = &armRec;
  armRec.other = &outside;
  armRec.label = "arm";
  arm.setActive(false);

  // The quaternion takes w first, so this is no rotation at all.
  GameObject& copy = instantiate(original, {0, 5, 0}, Quaternion(1, 0, 0, 0));
  EXPECT_EQ(copy.name(), "doll(Clone)");
  // find() also reaches inactive children: the arm was switched off before the copy.
  GameObject& copyArm = copy.transform().find("arm")->gameObject();
  auto* copyRoot = copy.getComponent<Recorder>();
  auto* copyArmRec = copyArm.getComponent<Recorder>();
  ASSERT_NE(copyRoot, nullptr);
  ASSERT_NE(copyArmRec, nullptr);
  EXPECT_EQ(copyRoot->other.get(), &copyArm);
  EXPECT_EQ(copyRoot->peer.get(), copyArmRec);
  EXPECT_EQ(copyArmRec->other.get(), &outside);
  EXPECT_EQ(copyArmRec->label, "arm");
  EXPECT_FALSE(copyArm.activeSelf());
  // The new root position (0, 5, 0) plus the arm's local (1, 0, 0).
  EXPECT_TRUE(near(copyArm.transform().position(), {1, 5, 0}));
}

}  // namespace

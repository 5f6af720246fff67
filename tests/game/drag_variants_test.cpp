// The drag variants and their soft-body pieces: what each variant pulls and how hard, the
// soft body taking the touch from the doll, and the particle finder.
#include <gtest/gtest.h>

#include <memory>

#include "character/force_point.h"
#include "character/force_point1.h"
#include "character/force_point_not_force.h"
#include "character/force_point_obi.h"
#include "character/select_nearest_joint.h"
#include "character/select_nearest_obi.h"
#include "platform/core/runtime.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/softbody/soft_body_fixed_updater.h"
#include "platform/storage/store.h"

using namespace engine;

namespace {

// Two balls in one solver whose object is moved and turned, so that solver space and world
// space differ, and a finder on them.
struct SoftLevel {
  // Members initialise in declaration order, so the runtime exists before the two references below
  // create the solver object in it.
  Runtime rt;
  GameObject& solverObject = createGameObject("Solver");
  SoftBodySolver& solver = solverObject.addComponent<SoftBodySolver>();
  SoftBody* first = nullptr;
  SoftBody* second = nullptr;
  selectNearestObi* finder = nullptr;

  SoftLevel() {
    // With a quarter turn about y and a shift of 4 along x, the solver-space point (1, 0, 0) lies
    // at (4, 0, -1) in the world. A finder that forgot to convert would compare points metres
    // apart and pick the wrong particle.
    solverObject.transform().setPosition({4, 0, 0});
    solverObject.transform().setRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    // The order of the two balls matters: the finder test takes the first ball's particles to fill
    // the solver from index 0 and the second's to follow them.
    first = &ball("First", {0, 1, 0});
    second = &ball("Second", {1, 1, 0});
    GameObject& g = createGameObject("Finder");
    finder = &g.addComponent<selectNearestObi>();
    // The second ball is the finder's own body, so a search limited to own particles must answer
    // from the upper part of the solver's indices.
    finder->softbody = second;
    finder->solver = &solver;
    finder->target = &g;
  }
  SoftBody& ball(const std::string& name, const Vector3& at) {
    GameObject& g = createGameObject(name);
    g.transform().setParent(&solverObject.transform());
    g.transform().setPosition(at);
    g.addComponent<MeshFilter>().setMesh(Mesh::sphere(0.3f, 8, 6));
    return g.addComponent<SoftBody>();
  }
  // The particle nearest to `p` by world position, among solver indices [from, to).
  int nearestByHand(const Vector3& p, int from, int to, float& distance) const {
    // An empty range leaves -1 and the largest float as the distance.
    int best = -1;
    distance = std::numeric_limits<float>::max();
    for (int i = from; i < to; ++i) {
      const float d = glm::distance(p, solver.worldPosition(i));
      // The strict comparison keeps the lowest index among equally near particles. The test
      // compares indices, so the finder has to settle ties the same way.
      if (d < distance) distance = d, best = i;
    }
    return best;
  }
};

}  // namespace

TEST(SoftBodyParticleFinder, FindsTheNearestParticleByWorldPosition) {
  SoftLevel l;
  // Without simulated particles the split below would mean nothing, so the test stops here rather
  // than compare empty searches.
  ASSERT_TRUE(l.first->simulated() && l.second->simulated());
  const int all = l.solver.particleCount(), split = l.first->particleCount();
  struct Case {
    const char* what;
    Vector3 from;
    bool ownOnly;  // NearestParticle1: the soft body's own particles
    // Half-open range of solver indices: [0, all) covers both balls, [split, all) just the second.
    int lo, hi;    // where the answer must come from
  };
  const Case cases[] = {
      {"over the solver, near the first ball", {0.1f, 1.2f, 0.0f}, false, 0, all},
      {"over the solver, near the second ball", {1.0f, 1.3f, 0.1f}, false, 0, all},
      {"own particles only, though the first ball is nearer", {0.0f, 1.0f, 0.0f}, true, split, all},
  };
  for (const Case& c : cases) {
    float expectedDistance = 0.0f;
    const int expected = l.nearestByHand(c.from, c.lo, c.hi, expectedDistance);
    if (c.ownOnly)
      l.finder->NearestParticle1(c.from);
    else
      l.finder->NearestParticle(c.from);
    EXPECT_EQ(l.finder->nearestParticleIndex, expected) << c.what;
    EXPECT_FLOAT_EQ(l.finder->minDistanceSquared, expectedDistance) << c.what << ": a plain distance";
  }
}

TEST(SoftBodyParticleFinder, WithoutTargetSoftBodyOrSolverNothingIsSearched) {
  SoftLevel l;
  // A first successful search gives a valid index, so that an unchanged index afterwards shows
  // that nothing was searched.
  l.finder->NearestParticle({0, 1, 0});
  const int found = l.finder->nearestParticleIndex;
  ASSERT_GE(found, 0);
  l.finder->target.reset();
  // This point is the second ball's centre while the first search was at the first ball's, so a
  // search that still ran would move the index to another ball's particle.
  l.finder->NearestParticle({1, 1, 0});
  l.finder->NearestParticle1({1, 1, 0});
  EXPECT_EQ(l.finder->nearestParticleIndex, found);
}

namespace {

// The doll with a drag object, a free spike and a loose arm ending in "hand.l"; the drag
// controller under test is added to the drag object before the first frame.
struct VariantLevel {
  // Declared before the runtime and therefore destroyed after it.
  std::unique_ptr<Store> store = Store::inMemory();
  Runtime rt;
  Puppet* puppet = nullptr;
  selectNearestJoint* picker = nullptr;
  forcePointVariant* drag = nullptr;
  forcePoint* plain = nullptr;  // when the level has the ordinary controller

  // A constructor's template arguments cannot be written at the call, so the controller type
  // arrives as an empty tag from which T is deduced.
  template <class T>
  explicit VariantLevel(std::type_identity<T>) {
    // Made current before the scene loads, so that whatever asks for the current store during
    // loading gets this empty in-memory one.
    Store::setCurrent(store.get());
    rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/drag_variants.json");
    puppet = findGameObject("Doll/Puppet")->getComponent<Puppet>();
    GameObject& g = *findGameObject("Doll/Drag");
    picker = g.getComponent<selectNearestJoint>();
    T& controller = g.addComponent<T>();
    controller.mainCamera = findGameObject("Main Camera")->getComponent<Camera>();
    controller.puppetMaster = puppet;
    controller.springForce = 30.0f;
    // The choice is made at compile time because the two assignments do not both compile for one
    // T. Exactly one of drag and plain is set, and a test must use the one that matches its
    // controller.
    if constexpr (std::is_base_of_v<forcePointVariant, T>)
      drag = &controller;
    else
      plain = &controller, controller.setStandardValue = false;
  }
  // Clears the global pointer before the members go, so it does not outlive the store it points
  // to.
  ~VariantLevel() { Store::setCurrent(nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
  Vector2 onScreen(const Vector3& world) {
    Vector3 s;
    Screen::worldToScreenPoint(world, s);
    return Vector2(s);
  }
  // Touches `what`, lifts the finger 150 pixels and holds it there for `held` frames; returns
  // how far `watched` got from where it was at the touch.
  float holdAndLift(GameObject& what, int held, const GameObject* watched = nullptr) {
    // With nothing watched the start point is unused and the result is 0. The finger is still down
    // on return, so a test that needs the end of the drag calls release() itself.
    const Vector3 from = watched ? watched->transform().position() : Vector3(0.0f);
    const Vector2 at = onScreen(what.transform().position());
    rt.input().pointerDown(at);
    // The touch gets a frame of its own at the object's position; moving the finger in the same
    // frame could make the picker start from the lifted point.
    frames(1);
    rt.input().pointerMove(at + Vector2(0, 150));
    float farthest = 0.0f;
    for (int i = 0; i < held; ++i) {
      rt.frame();
      // The farthest point is kept, not the last one, so a body that swings back still counts as
      // pulled.
      if (watched) farthest = std::max(farthest, glm::distance(watched->transform().position(), from));
    }
    return farthest;
  }
  void release() {
    // The finger goes up where it already is, so the release adds no movement, and the frame lets
    // the controller see it.
    rt.input().pointerUp(Vector2(Input::mousePosition()));
    frames(1);
  }
  GameObject& hips() { return puppet->muscles[0].body->gameObject(); }
};

template <class T>
VariantLevel level() {
  // The level is built directly in the caller's variable. It could not be moved or copied, having
  // its own destructor and a unique_ptr member.
  return VariantLevel(std::type_identity<T>{});
}

}  // namespace

TEST(DragVariants, EachPullsWhatItMayAndLeavesTheRest) {
  struct Case {
    const char* what;
    // A factory and not a finished level: each level sets the current store and has its own
    // runtime, so they must live one after another while the table is built at once.
    std::function<std::unique_ptr<VariantLevel>()> make;
    const char* touched;  // scene path of the object touched
    const char* moved;    // the object that must move, or null for none
    bool line;
  };
  // Turns a type tag into a function without arguments, which lets rows with different controller
  // types share one table.
  auto make = [](auto tag) { return [tag] { return std::make_unique<VariantLevel>(tag); }; };
  const Case cases[] = {
      {"forcePoint1 pulls the doll", make(std::type_identity<forcePoint1>{}), "hips", "hips", true},
      {"forcePoint1 pulls a hand's arm, two up", make(std::type_identity<forcePoint1>{}), "Arm/ForeArm/hand.l", "Arm",
       true},
      {"forcePointObi with no picker pulls the doll", make(std::type_identity<forcePointObi>{}), "hips", "hips", true},
      {"forcePointNotForce pulls the spike", make(std::type_identity<forcePointNotForce>{}), "spike", "spike", true},
      {"forcePointNotForce leaves the doll", make(std::type_identity<forcePointNotForce>{}), "hips", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<VariantLevel> l = c.make();
    // Gives the doll time to settle, so the movement measured later comes from the drag.
    l->frames(20);
    GameObject& touched = std::string(c.touched) == "hips" ? l->hips() : *findGameObject(c.touched);
    GameObject* moved = !c.moved ? nullptr : std::string(c.moved) == "hips" ? &l->hips() : findGameObject(c.moved);
    // When nothing may move, the hips are watched instead and must stay within 0.1 m, well below
    // the 0.3 m asked of a pulled object.
    const float farthest = l->holdAndLift(touched, 30, moved ? moved : &l->hips());
    ASSERT_TRUE(l->picker->closestCollider);
    // Confirms that the touch hit the intended object; otherwise a doll that stayed still would
    // prove nothing.
    EXPECT_EQ(&l->picker->closestCollider->gameObject(), &touched);
    EXPECT_EQ(l->drag->lineRenderer->enabled(), c.line);
    if (moved) {
      EXPECT_GT(farthest, 0.3f) << "pulled towards the finger";
    } else {
      EXPECT_LT(farthest, 0.1f) << "the doll stays where it lies";
    }
    l->release();
    // The state after a release is the same for all rows, whether or not something was pulled.
    EXPECT_FALSE(l->drag->lineRenderer->enabled());
    EXPECT_FLOAT_EQ(l->puppet->pinWeight, 0.55f);
    EXPECT_TRUE(l->drag->ifbuttonIsJustDown);
  }
}

TEST(DragVariants, PullOfForcePoint1IsTheSpringLessItsDampingShare) {
  // The share is one minus the damping. With 2 m of stretch and a spring of 30 the pulls are 30, 0
  // and -30, so damping above one reverses the pull and is not clamped.
  const struct { float damping, share; } cases[] = {{0.5f, 0.5f}, {1.0f, 0.0f}, {1.5f, -0.5f}};
  for (const auto& c : cases) {
    VariantLevel l = level<forcePoint1>();
    l.drag->dampingFactor = c.damping;
    l.frames(2);
    // Puts the finger's world point exactly 2 m above the hips, which is the 2.0f in the expected
    // force.
    l.drag->currentMousePositionWithRespToWorld = l.hips().transform().position() + Vector3(0, 2, 0);
    // The picker chooses its part before the pull is applied, as no touch has done it here.
    l.picker->nearest(l.hips().transform().position());
    l.drag->applyforceToDoll(l.hips().transform().position());
    EXPECT_FLOAT_EQ(l.drag->forceMagnitude, 2.0f * 30.0f * c.share) << "damping " << c.damping;
  }
}

TEST(DragVariants, NotForcePublishesTheHoldOfAnythingWithinReach) {
  VariantLevel l = level<forcePointNotForce>();
  auto& drag = static_cast<forcePointNotForce&>(*l.drag);
  l.frames(20);
  // Starts from a value other than 0.55, so that the 0.55 below must come from the touch. Had it
  // been lowered on each of the five held frames, it would no longer match.
  l.puppet->pinWeight = 1.0f;
  l.holdAndLift(l.hips(), 5);
  EXPECT_TRUE(drag.IsPicked) << "held within reach, though the doll is not pulled";
  EXPECT_FLOAT_EQ(l.puppet->pinWeight, 0.55f) << "set at touch-down, not lowered while held";
  l.release();
  EXPECT_FALSE(drag.IsPicked);
}

// A soft body in front of the doll, in the level's own solver, with the scene's particle picker.
SoftBodyParticlePicker& addBall(GameObject*& ball) {
  GameObject& solverObject = createGameObject("Solver");
  solverObject.addComponent<SoftBodySolver>();
  auto& particles = solverObject.addComponent<SoftBodyParticlePicker>();
  ball = &createGameObject("Ball");
  ball->transform().setParent(&solverObject.transform());
  ball->transform().setPosition({0, 1.0f, -1.5f});
  // The mesh is set before the soft body is added, as in SoftLevel::ball, so the body has a shape
  // from the start.
  ball->addComponent<MeshFilter>().setMesh(Mesh::sphere(0.3f, 8, 6));
  ball->addComponent<SoftBody>();
  return particles;
}

TEST(DragVariants, ASoftBodyNearerThanAnyPartTakesTheTouchFromTheDoll) {
  VariantLevel l = level<forcePointObi>();
  GameObject* ball = nullptr;
  // Added before the first frame, so the ball and its picker are in the scene when the controller
  // starts.
  SoftBodyParticlePicker& particles = addBall(ball);
  l.frames(20);
  EXPECT_EQ(l.drag->obiParticlePicker.get(), &particles) << "found in the scene";
  // The ball is touched but the hips are watched, since the point is that the doll does not
  // follow.
  const float moved = l.holdAndLift(*ball, 20, &l.hips());
  EXPECT_TRUE(l.drag->isObiSoftBodyPicked);
  // The nearer candidate wins the touch, so the particle's distance has to be below that of the
  // nearest part.
  EXPECT_LT(particles.closestDistance, l.picker->closestDistance);
  EXPECT_FALSE(l.drag->lineRenderer->enabled()) << "the doll is left alone";
  EXPECT_LT(moved, 0.1f);
  l.release();
  EXPECT_FALSE(l.drag->isObiSoftBodyPicked);
}

TEST(DragController, PrefersASoftBodyUnderTheTouchUntilTheRelease) {
  VariantLevel l = level<forcePoint>();
  GameObject* ball = nullptr;
  SoftBodyParticlePicker& particles = addBall(ball);
  l.frames(20);
  EXPECT_EQ(l.plain->obiParticlePicker.get(), &particles);
  l.holdAndLift(*ball, 5);
  EXPECT_TRUE(l.plain->isObiSoftBodyPicked);
  l.release();
  EXPECT_FALSE(l.plain->isObiSoftBodyPicked);
  // The ball is still in the scene for this second touch, which shows that the choice is made anew
  // per touch and not carried over from the last one.
  l.holdAndLift(l.hips(), 5);
  EXPECT_FALSE(l.plain->isObiSoftBodyPicked) << "a part nearer than any particle keeps the doll";
  l.release();
}

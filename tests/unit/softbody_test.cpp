// Soft bodies: dropped, pinned, picked and stepped as a player would see them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/softbody/soft_body.h"
#include "platform/softbody/soft_body_fixed_updater.h"
#include "platform/softbody/soft_body_particle_picker.h"
#include "platform/softbody/soft_body_solver.h"
#include "test_support.h"

using namespace engine;

namespace {

// A runtime whose every frame is exactly one physics step, with a solver stepped every step.
struct World {
  // Declared first, so the runtime exists before the constructor creates objects in it.
  Runtime rt;
  GameObject* solverObject = nullptr;
  static RuntimeOptions options() {
    RuntimeOptions o;
    o.assetDir = SEAMS_TEST_ASSETS;
    // A frame of 0.02 s means that 50 steps are one second of simulated time, which is how to read
    // the step counts in the tests below.
    o.frameTime = 0.02;
    return o;
  }
  World() : rt(options()) {
    solverObject = &createGameObject("Solver");
    solverObject->addComponent<SoftBodySolver>();
    solverObject->addComponent<SoftBodyFixedUpdater>();
  }
  SoftBodySolver& solver() const { return *solverObject->getComponent<SoftBodySolver>(); }
  SoftBodyFixedUpdater& updater() const { return *solverObject->getComponent<SoftBodyFixedUpdater>(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
};

// The box stays put only as long as it has no Rigidbody. Tests that need a movable crate add one
// to the returned object.
GameObject& staticBox(const std::string& name, const Vector3& at, const Vector3& size) {
  GameObject& g = createGameObject(name);
  g.transform().setPosition(at);
  g.addComponent<BoxCollider>().setSize(size);
  return g;
}

// A soft body of `mesh` under the solver; `setup` runs before the body joins.
SoftBody& softBody(World& w, const std::string& name, std::shared_ptr<Mesh> mesh, const Vector3& at,
                   SoftBodyKind kind = SoftBodyKind::Volume, const std::function<void(SoftBody&)>& setup = {}) {
  GameObject& g = createGameObject(name);
  g.transform().setParent(&w.solverObject->transform());
  // Set after parenting and meant in world space: the picker test moves and turns the solver, yet
  // its ball is still found around x = 0.
  g.transform().setPosition(at);
  g.addComponent<MeshFilter>().setMesh(std::move(mesh));
  // With the object inactive, adding the component does not yet make the body join the solver.
  // Kind, mass and pins have to be in place by then, so activation comes last; without this the
  // body would join with its default settings.
  g.setActive(false);
  SoftBody& body = g.addComponent<SoftBody>();
  body.kind = kind;
  if (setup) setup(body);
  g.setActive(true);
  // Returned even when the body was refused, so callers check simulated() before relying on its
  // particles.
  return body;
}

// Gives the largest float for a body without particles, so a refused body would not pass for one
// lying on the ground.
float lowestY(const SoftBody& b) {
  float y = std::numeric_limits<float>::max();
  for (int i = 0; i < b.particleCount(); ++i) y = std::min(y, b.particlePosition(i).y);
  return y;
}

// Divides by the particle count, so the body must have been accepted.
Vector3 centre(const SoftBody& b) {
  Vector3 c(0.0f);
  for (int i = 0; i < b.particleCount(); ++i) c += b.particlePosition(i);
  return c / static_cast<float>(b.particleCount());
}

}  // namespace

TEST(SoftBody, FallsAndRestsOnABox) {
  World w;
  // Centred at y = -0.5 and 1 high, so its top lies at y = 0, the height the ball must come to
  // rest on.
  staticBox("Table", {0, -0.5f, 0}, {4, 1, 4});
  SoftBody& ball = softBody(w, "Ball", Mesh::sphere(0.5f, 16, 10), {0, 2, 0});
  ASSERT_TRUE(ball.simulated()) << ball.refusal();
  EXPECT_GT(ball.particleCount(), 100);
  w.steps(150);
  EXPECT_NEAR(lowestY(ball), 0.0f, 0.05f);  // on the table top, not through it
  const Vector3 settled = centre(ball);
  // An undeformed ball of radius 0.5 would rest with its centre near 0.5, so 0.2 allows for a good
  // deal of squashing.
  EXPECT_GT(settled.y, 0.2f);  // squashed, but still a ball, not a puddle
  w.steps(50);
  EXPECT_NEAR(centre(ball).y, settled.y, 0.01f);          // no more sinking or bouncing
  EXPECT_LT(glm::length(centre(ball) - settled), 0.05f);  // at most a slow roll
}

TEST(SoftBody, PushesARigidBodyItLandsOn) {
  World w;
  staticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject& crate = staticBox("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  // The crate is made movable and much lighter than the ball of mass 5, so a working contact moves
  // it clearly.
  crate.addComponent<Rigidbody>().setMass(0.2f);
  // Lets the crate settle on the floor first, so that its later movement comes from the ball.
  w.steps(30);
  // The ball spans x from -0.05 to 0.75 and the crate from -0.25 to 0.25, so the ball meets the
  // crate's right part and should push it towards negative x.
  SoftBody& ball = softBody(w, "Ball", Mesh::sphere(0.4f, 16, 10), {0.35f, 1.5f, 0}, SoftBodyKind::Volume,
                            [](SoftBody& b) { b.mass = 5.0f; });
  ASSERT_TRUE(ball.simulated()) << ball.refusal();
  w.steps(100);
  EXPECT_LT(crate.transform().position().x, -0.02f);  // shoved aside, off the side the ball came down on
}

TEST(SoftBody, PinnedParticlesHoldAndLetGoWhenUnpinned) {
  World w;
  SoftBody& cloth = softBody(w, "Cloth", Mesh::plane(1.0f, 6), {0, 1, 0}, SoftBodyKind::Cloth, [](SoftBody& b) {
    // A plane of 6 cells a side has 7 vertices in a row, so particles 0 and 6 are the two ends of
    // its first edge.
    b.pinnedParticles = {0, 6};
  });
  ASSERT_TRUE(cloth.simulated()) << cloth.refusal();
  const Vector3 a = cloth.particlePosition(0), b = cloth.particlePosition(6);
  w.steps(100);
  // Compared exactly: a pinned particle must not move at all, not merely be pulled back close to
  // its place.
  EXPECT_EQ(cloth.particlePosition(0), a);
  EXPECT_EQ(cloth.particlePosition(6), b);
  EXPECT_LT(lowestY(cloth), 0.3f);  // the rest hangs down from the pinned edge
  cloth.pin(0, false);
  cloth.pin(6, false);
  w.steps(20);
  EXPECT_LT(cloth.particlePosition(0).y, a.y - 0.3f);
}

TEST(SoftBody, PickerTakesTheParticleNearestTheRayInWorldSpace) {
  World w;
  // The solver is moved and turned, so positions in its own space differ from world ones.
  w.solverObject->transform().setPosition({3, 0, 0});
  w.solverObject->transform().setRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
  SoftBody& ball = softBody(w, "Ball", Mesh::sphere(0.5f, 12, 8), {0, 1, 0});
  ASSERT_TRUE(ball.simulated()) << ball.refusal();
  auto& picker = w.solverObject->addComponent<SoftBodyParticlePicker>();
  picker.radius = 0.2f;

  int expected = -1;
  float best = std::numeric_limits<float>::max();
  const Ray ray{{0.1f, 1.2f, -5.0f}, {0, 0, 1}};
  for (int i = 0; i < w.solver().particleCount(); ++i) {
    const Vector3 p = w.solver().worldPosition(i);
    // The ray runs along z, so the squared distance of a point from it needs only the x and y
    // differences. This gives the expected particle without using the picker's own calculation.
    const float d2 = (p.x - 0.1f) * (p.x - 0.1f) + (p.y - 1.2f) * (p.y - 1.2f);
    if (d2 < best) best = d2, expected = i;
  }
  EXPECT_EQ(picker.pick(ray), expected);
  // Despite its name, closestDistance holds the squared distance, as best does here.
  EXPECT_FLOAT_EQ(picker.closestDistance, best);

  EXPECT_EQ(picker.pick(Ray{{0, 5, -5}, {0, 0, 1}}), -1);  // passes above the ball
  // A miss resets the value, so the distance from the previous hit does not linger.
  EXPECT_EQ(picker.closestDistance, std::numeric_limits<float>::max());
  // The ray starts at z = 5 and points away from the ball. Its line extended backwards would pass
  // through the ball, so particles behind the origin have to be ruled out.
  EXPECT_EQ(picker.pick(Ray{{0, 1, 5}, {0, 0, 1}}), -1);  // the ball lies behind the ray
}

TEST(SoftBody, TheFingerTakesHoldOfAParticleDragsItAndLetsGo) {
  World w;
  GameObject& cam = createGameObject("Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 1, -5});
  SoftBody& ball = softBody(w, "Ball", Mesh::sphere(0.3f, 12, 8), {0, 1, 0});
  auto& picker = w.solverObject->addComponent<SoftBodyParticlePicker>();
  GameObject& listener = createGameObject("Drag");
  auto& recorder = listener.addComponent<test::Recorder>();
  recorder.label = "drag";
  picker.onParticlePicked.push_back({&listener, "", "Ping", ""});
  picker.onParticleReleased.push_back({&listener, "", "Say", "released"});
  std::vector<int> heard;
  picker.addPickListener([&](int p) { heard.push_back(p); });
  // Releases are stored as -1 - p so that they differ from picks even for particle 0: 0 becomes -1
  // and 7 becomes -8.
  picker.addReleaseListener([&](int p) { heard.push_back(-1 - p); });
  w.rt.clock().timeScale = 0.0f;  // the ball hangs where it is while the finger finds it
  w.steps(1);
  // Drops what the listener recorded during the first frame, so the later comparisons see only the
  // calls caused by the finger.
  test::calls().clear();

  InputState& in = w.rt.input();
  const Vector2 centre(in.screenWidth() / 2.0f, in.screenHeight() / 2.0f);
  in.pointerDown(centre);
  // The press takes effect in the next frame, so the picker has nothing to report before this
  // step.
  w.steps(1);
  const int held = picker.pickedParticle();
  ASSERT_GE(held, 0);
  // The limit is squared as well, because closestDistance is a squared distance.
  EXPECT_LT(picker.closestDistance, picker.radius * picker.radius);
  EXPECT_EQ(w.solver().grabbedParticle(), held);
  EXPECT_EQ(test::calls(), std::vector<std::string>{"drag.Ping"});

  // Time has to run again, since the held particle is moved by the simulation and not placed
  // directly under the finger.
  w.rt.clock().timeScale = 1.0f;
  in.pointerMove(centre + Vector2(150, 0));
  w.steps(40);
  Ray ray;
  ASSERT_TRUE(Screen::screenPointToRay(centre + Vector2(150, 0), ray));
  const Vector3 at = w.solver().worldPosition(held);
  // For a ray direction of length 1, the length of the cross product is the distance of the
  // particle from the ray, so this holds at any depth along it.
  EXPECT_LT(glm::length(glm::cross(at - ray.origin, ray.direction)), 0.05f);  // under the finger
  EXPECT_GT(std::abs(at.x), 0.3f);                                            // and off to the side
  EXPECT_GT(glm::length(at - ball.particlePosition(ball.particleCount() / 2)), 0.3f);

  in.pointerUp(centre + Vector2(150, 0));
  w.steps(1);
  EXPECT_EQ(picker.pickedParticle(), -1);
  EXPECT_EQ(w.solver().grabbedParticle(), -1);
  // The 40 frames of dragging added no second "Ping": picking and releasing are reported once
  // each.
  EXPECT_EQ(test::calls(), (std::vector<std::string>{"drag.Ping", "drag.Say released"}));
  EXPECT_EQ(heard, (std::vector<int>{held, -1 - held}));

  in.pointerDown({0, 0});  // a corner of the screen: nothing under it
  w.steps(1);
  EXPECT_EQ(picker.pickedParticle(), -1);
  EXPECT_EQ(picker.closestDistance, std::numeric_limits<float>::max());
}

TEST(SoftBody, GrabbedParticleFollowsTheTarget) {
  World w;
  SoftBody& ball = softBody(w, "Ball", Mesh::sphere(0.3f, 12, 8), {0, 1, 0});
  ASSERT_TRUE(ball.simulated()) << ball.refusal();
  const int top = 0;
  // Takes hold by particle index without a picker, with the target given in world space.
  w.solver().grab(top, {1.0f, 1.5f, 0.0f});
  w.steps(100);
  EXPECT_LT(glm::length(w.solver().worldPosition(top) - Vector3(1.0f, 1.5f, 0.0f)), 0.15f);
  w.solver().releaseGrab();
  w.steps(20);
  // Shows that the hold is really gone: the particle was kept near y = 1.5 and must have dropped
  // well below that within 20 steps.
  EXPECT_LT(w.solver().worldPosition(top).y, 1.2f);
}

TEST(SoftBody, SubstepsChangeTheStepCount) {
  World w;
  softBody(w, "Ball", Mesh::sphere(0.3f, 8, 6), {0, 1, 0});
  w.steps(10);
  EXPECT_EQ(w.solver().stepCount(), 10u);
  w.updater().setSubsteps(4);
  w.steps(10);
  // Ten frames of one substep and ten of four make 10 + 40 = 50.
  EXPECT_EQ(w.solver().stepCount(), 50u);
  w.updater().setSubsteps(0);  // refused: stays at 4
  // A value beyond the maximum is refused like zero, not clamped, so the setting stays at 4.
  w.updater().setSubsteps(SoftBodySolver::kMaxSubsteps + 1);
  EXPECT_EQ(w.updater().substeps(), 4);
  w.solver().setEnabled(false);  // a disabled solver holds still
  w.steps(5);
  EXPECT_EQ(w.solver().stepCount(), 50u);
}

TEST(SoftBody, SameInputGivesTheSameParticles) {
  // Each run builds its own World and combines contact with a rigid body, substeps and a grab, so
  // a dependence on leftover state or on an unstable order in any of them can show up.
  auto run = [] {
    World w;
    staticBox("Table", {0, -0.5f, 0}, {4, 1, 4});
    GameObject& crate = staticBox("Crate", {0.2f, 0.3f, 0}, {0.4f, 0.4f, 0.4f});
    crate.addComponent<Rigidbody>().setMass(1.0f);
    softBody(w, "Ball", Mesh::sphere(0.4f, 14, 9), {0, 1.5f, 0});
    w.updater().setSubsteps(2);
    w.solver().grab(3, {0.5f, 2.0f, 0.0f});
    w.steps(80);
    // The lambda returns the positions by value, so they outlive the World that is destroyed here.
    return w.solver().positions();
  };
  const std::vector<Vector3> first = run();
  const std::vector<Vector3> second = run();
  ASSERT_EQ(first.size(), second.size());
  // Exact equality without a tolerance, since the same input must give the same floats. The
  // assertion stops at the first difference, because those after it would add little.
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "particle " << i;
}

TEST(SoftBody, BadMeshesAndSettingsAreRefusedByName) {
  auto triangles = [](std::vector<Vector3> positions, std::vector<std::uint32_t> indices) {
    auto m = std::make_shared<Mesh>();
    m->positions = std::move(positions);
    m->indices = std::move(indices);
    // The arrays were filled in directly, so the mesh has to be told that its contents changed.
    m->changed();
    return m;
  };
  auto grid = [](int side) { return Mesh::plane(1.0f, side); };
  struct Case {
    const char* what;
    std::shared_ptr<Mesh> mesh;
    SoftBodyKind kind;
    std::function<void(SoftBody&)> setup;
    // A part of the expected refusal text, searched for and not compared whole.
    const char* reason;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One bad triangle is enough: in "triangle on a line" the first has its corners in a row while
  // the second is sound. A plane of 2 cells a side has 3 x 3 = 9 vertices, numbered 0 to 8, so pin
  // 9 is the first one out of range; 70 cells a side give 71 x 71 = 5041 particles, which is over
  // the limit.
  const Case cases[] = {
      {"flat mesh as a volume", Mesh::plane(1.0f, 4), SoftBodyKind::Volume, {}, "encloses no volume"},
      {"no triangles", triangles({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}), SoftBodyKind::Cloth, {}, "no triangles"},
      {"triangle on a line",
       triangles({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, {0, 1, 2, 0, 1, 3}),
       SoftBodyKind::Cloth,
       {},
       "has no area"},
      {"vertex used twice",
       triangles({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 1}),
       SoftBodyKind::Cloth,
       {},
       "one vertex twice"},
      {"index out of range",
       triangles({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7}),
       SoftBodyKind::Cloth,
       {},
       "names vertex 7"},
      {"non-finite vertex",
       triangles({{0, 0, 0}, {1, nan, 0}, {0, 1, 0}}, {0, 1, 2}),
       SoftBodyKind::Cloth,
       {},
       "non-finite"},
      {"too many particles", grid(70), SoftBodyKind::Cloth, {}, "particles (a soft body takes"},
      {"no mass", grid(2), SoftBodyKind::Cloth, [](SoftBody& b) { b.mass = 0.0f; }, "mass must be positive"},
      {"pin out of range", grid(2), SoftBodyKind::Cloth, [](SoftBody& b) { b.pinnedParticles = {9}; },
       "pinned particle 9"},
  };
  for (const Case& c : cases) {
    World w;
    // Capturing starts before the body is created, because the refusal is logged while it joins
    // the solver inside softBody.
    testing::internal::CaptureStderr();
    SoftBody& body = softBody(w, "Jelly", c.mesh, {0, 0, 0}, c.kind, c.setup);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(body.simulated()) << c.what;
    EXPECT_NE(body.refusal().find(c.reason), std::string::npos) << c.what << ": " << body.refusal();
    EXPECT_NE(logged.find("soft body 'Jelly' is refused"), std::string::npos) << c.what << ": " << logged;
    // A refused body must leave nothing behind in the solver, not even the particles that were
    // valid.
    EXPECT_EQ(w.solver().particleCount(), 0) << c.what;
    w.steps(2);  // nothing to step, nothing to break
  }
}

TEST(SoftBody, DrawsItsParticlesIntoItsOwnMesh) {
  World w;
  staticBox("Table", {0, -0.5f, 0}, {4, 1, 4});
  auto shared = Mesh::sphere(0.5f, 12, 8);
  // A copy taken before the body joins, to compare the shared mesh with after the simulation.
  const std::vector<Vector3> rest = shared->positions;
  SoftBody& ball = softBody(w, "Ball", shared, {0, 0.6f, 0});
  ASSERT_TRUE(ball.simulated()) << ball.refusal();
  w.steps(60);
  // Fetched from the filter after the run, because the body has by then replaced the shared mesh
  // there with one of its own.
  const Mesh& drawn = *ball.getComponent<MeshFilter>()->mesh();
  EXPECT_EQ(shared->positions, rest);  // the shared builtin is left alone
  ASSERT_EQ(drawn.positions.size(), rest.size());
  float lowest = 1e9f;
  // The drawn vertices are in the object's own space, so they are brought into world space before
  // being compared with the particles.
  for (const Vector3& p : drawn.positions) lowest = std::min(lowest, ball.transform().transformPoint(p).y);
  EXPECT_NEAR(lowest, lowestY(ball), 1e-4f);
  // Normals have to be kept at unit length while the shape deforms, or the lighting would change
  // with the squashing.
  EXPECT_NEAR(glm::length(drawn.normals[0]), 1.0f, 1e-3f);
}

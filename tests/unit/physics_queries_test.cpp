// Queries of the physics world: rays, overlaps and sweeps, and a mesh collider replaced while running.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "physics_support.h"

using namespace physics_test;

namespace {

// --- queries --------------------------------------------------------------------------------------

TEST(PhysicsQueries, RaycastDistanceToABoxIsExact) {
  World w;
  GameObject& near = box("Near", {0, 0, 10}, {2, 2, 2});
  GameObject& far = box("Far", {0, 0, 20}, {2, 2, 2}, 1.0f);
  far.getComponent<Rigidbody>()->setIsKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0.3f, 0.2f, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 9.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  EXPECT_EQ(hit.collider, near.getComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, nullptr);

  const auto all = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[1].distance, 19.0f, 1e-4f);
  EXPECT_EQ(all[1].rigidbody, far.getComponent<Rigidbody>());

  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 8.9f));
  EXPECT_FALSE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  near.transform().setPosition({0, 0, 5});  // moved by game code, seen at once
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST(PhysicsQueries, OverlapSphereReturnsExactlyTheCollidersTouchingIt) {
  World w;
  box("Inside", {0, 0, 0}, {1, 1, 1});
  box("Touching", {1.4f, 0, 0}, {1, 1, 1}, 1.0f);  // face at 0.9 < radius 1
  box("Apart", {1.6f, 0, 0}, {1, 1, 1});           // face at 1.1
  ball("Trigger", {0, -1.5f, 0}, 0.6f).getComponent<Collider>()->setIsTrigger(true);
  ball("Far", {0, 3, 0}, 0.5f);
  GameObject& off = ball("Disabled", {0, 0.5f, 0}, 0.5f);
  off.getComponent<Collider>()->setEnabled(false);
  std::vector<std::string> names;
  for (Collider* c : Physics::overlapSphere({0, 0, 0}, 1.0f)) names.push_back(c->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Inside", "Touching", "Trigger"}));
}

// The nearest hit skips objects whose bounds start beyond a hit already found, so a scene of many
// shapes crossed by rays from every side (from inside objects too) must give raycast the first of
// raycastAll's hits, which tests every object the ray crosses.
TEST(PhysicsQueries, RaycastGivesTheNearestOfAllTheObjectsTheRayCrosses) {
  World w;
  Random::seed(test::seed("nearest ray", 11u));
  const auto anywhere = [] {
    return Vector3(Random::range(-6.0f, 6.0f), Random::range(-6.0f, 6.0f), Random::range(-6.0f, 6.0f));
  };
  for (int i = 0; i < 40; ++i) {
    const std::string name = "Shape " + std::to_string(i);
    const float mass = i % 3 == 0 ? 1.0f : 0.0f;
    GameObject* g = nullptr;
    if (i % 4 == 0) {
      g = &ball(name, anywhere(), Random::range(0.2f, 1.5f), mass);
    } else if (i % 4 == 1) {
      g = &createGameObject(name);
      g->transform().setPosition(anywhere());
      auto& capsule = g->addComponent<CapsuleCollider>();
      capsule.setRadius(Random::range(0.1f, 0.6f));
      capsule.setHeight(Random::range(1.3f, 3.0f));
      if (mass > 0.0f) g->addComponent<Rigidbody>().setMass(mass);
    } else {
      g = &box(name, anywhere(), {Random::range(0.1f, 3.0f), Random::range(0.1f, 3.0f), Random::range(0.1f, 3.0f)},
               mass);
    }
    g->transform().setRotation(eulerDegrees({Random::range(0.0f, 360.0f), Random::range(0.0f, 360.0f), 0.0f}));
    if (i % 7 == 3) g->getComponent<Collider>()->setIsTrigger(true);
    if (mass > 0.0f) g->getComponent<Rigidbody>()->setIsKinematic(true);
  }
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    const Vector3 from = anywhere() * 1.5f;
    const Vector3 dir = glm::normalize(anywhere() * 0.5f - from + Vector3(0.01f));  // into the cluster
    const bool triggers = i % 2 == 0;
    const float reach = i % 5 == 0 ? Random::range(1.0f, 8.0f) : Physics::kInfinity;
    std::vector<RaycastHit> all = Physics::raycastAll(from, dir, reach, triggers);
    RaycastHit hit;
    const bool found = Physics::raycast(from, dir, hit, reach, triggers);
    ASSERT_EQ(found, !all.empty()) << "ray " << i;
    if (!found) continue;
    ++hits;
    // Two hits closer than the refinement's own rounding may come in either order.
    if (all.size() > 1 && all[1].distance - all[0].distance < 1e-3f) continue;
    EXPECT_EQ(hit.collider, all[0].collider) << "ray " << i;
    EXPECT_EQ(hit.distance, all[0].distance) << "ray " << i;
  }
  EXPECT_GT(hits, 150) << "the rays should mostly meet something";
}

// A filter leaves out the objects none of whose colliders it takes before they are tested, and
// the parts of a body it does not take: the answer is the unfiltered one without them.
TEST(PhysicsQueries, AFilteredOverlapIsTheFullOneWithoutWhatTheFilterLeavesOut) {
  World w;
  GameObject& body = box("Body", {0, 0, 0}, {0.4f, 0.4f, 0.4f}, 1.0f);
  body.setTag("ragdoll");
  GameObject& part = createGameObject("Part", &body.transform());
  part.transform().setLocalPosition({0.3f, 0, 0});
  part.addComponent<BoxCollider>().setSize({0.2f, 0.2f, 0.2f});
  box("Scenery", {-0.5f, 0, 0}, {0.4f, 0.4f, 0.4f});
  box("Spike", {0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}).setTag("ragdoll");
  box("Far", {0, 4, 0}, {0.2f, 0.2f, 0.2f}).setTag("ragdoll");
  const auto ragdoll = [](const Collider& c) { return c.compareTag("ragdoll"); };
  std::vector<Collider*> expected;
  for (Collider* c : Physics::overlapSphere({0, 0, 0}, 1.0f)) {
    if (ragdoll(*c)) expected.push_back(c);
  }
  EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 1.0f, ragdoll), expected);
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(expected[0]->gameObject().name(), "Body");
  EXPECT_EQ(expected[1]->gameObject().name(), "Spike");
}

TEST(PhysicsQueries, SphereCastFindsTheFirstColliderItsPathTouches) {
  World w;
  box("Wall", {0, 0.8f, 10}, {4, 1, 1});  // its bottom at 0.3, within the sphere's reach
  RaycastHit hit;
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
  // The sphere's front meets the wall's lower edge (0.3 above its centre) 0.4 ahead of its centre.
  EXPECT_NEAR(hit.distance, 9.5f - std::sqrt(0.25f - 0.09f), 0.05f);
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));  // a thin ray passes below
}

TEST(PhysicsQueries, MeshColliderCanBeReplacedWhileRunning) {
  World w;
  GameObject& g = createGameObject("Surface");
  auto& mesh = g.addComponent<MeshCollider>();
  mesh.setMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 3, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  mesh.setMesh({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {-5, 1, 5}}, {0, 2, 1, 0, 3, 2});
  ASSERT_TRUE(Physics::raycast({0, 3, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  GameObject& b = ball("Ball", {0, 3, 0}, 0.5f, 1.0f);
  w.steps(60);
  EXPECT_NEAR(b.transform().position().y, 1.5f, 0.03f);  // resting on the new surface
  // Same triangles, one folded flat: the shape is rebuilt without it rather than refitted.
  mesh.setMesh({{-5, 1, -5}, {5, 1, -5}, {5, 1, 5}, {5, 1, 5}}, {0, 2, 1, 0, 3, 2});
  ASSERT_TRUE(Physics::raycast({2, 3, -1}, {0, -1, 0}, hit));
  EXPECT_FALSE(Physics::raycast({-2, 3, 1}, {0, -1, 0}, hit)) << "the flat triangle is gone";
}

}  // namespace

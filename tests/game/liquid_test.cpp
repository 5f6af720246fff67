// The wobbling liquid: its volume, the surface it hands its material at rest and in motion, and
// the limits that keep the slosh sane.
#include "toys/liquid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/runtime.h"
#include "platform/render/mesh_filter.h"

using namespace engine;

namespace {

// The runtime is declared first because members are initialised in order and the object is created
// inside it.
struct Tank {
  Runtime rt;
  GameObject& object = createGameObject("Tank");
  Liquid* liquid = nullptr;
  explicit Tank(std::shared_ptr<Mesh> mesh = Mesh::cube()) {
    object.addComponent<MeshFilter>().setMesh(std::move(mesh));
    object.addComponent<MeshRenderer>();
    liquid = &object.addComponent<Liquid>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
  Vector4 plane() { return object.getComponent<MeshRenderer>()->material().getVector("_Plane"); }
};

}  // namespace

TEST(Liquid, VolumeFollowsTheScalesOfTheWholeChainWhicheverWayTheTrianglesFace) {
  Tank t;
  GameObject& outer = createGameObject("Outer");
  outer.transform().setLocalScale(Vector3(2.0f));
  GameObject& inner = createGameObject("Inner");
  inner.transform().setParent(&outer.transform());
  inner.transform().setLocalScale(Vector3(3.0f));
  // Keeps the local values instead of the world ones, so the tank takes on its parents' scales: 2
  // times 3 is 6 along each axis, and the unit cube's volume becomes 6 cubed, 216.
  t.object.transform().setParent(&inner.transform(), false);
  t.frames(1);
  EXPECT_NEAR(t.liquid->volume, 216.0f, 0.01f);

  auto inward = std::make_shared<Mesh>(*Mesh::cube());
  // Swapping two corners turns each triangle round, which flips the sign of its volume. The total
  // must still come out positive.
  for (std::size_t i = 0; i + 2 < inward->indices.size(); i += 3)
    std::swap(inward->indices[i + 1], inward->indices[i + 2]);
  EXPECT_NEAR(t.liquid->VolumeOfMesh(*inward), 216.0f, 0.01f);
  // The tetrahedron between the origin and the three unit points has a volume of one sixth.
  EXPECT_FLOAT_EQ(Liquid::SignedVolumeOfTriangle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.16666667f);
}

TEST(Liquid, AtRestTheSurfaceLiesLevelThroughTheFillPoint) {
  Tank t;
  t.object.transform().setPosition({1, 2, 3});
  t.liquid->planePosition = {0, 0.25f, 0};  // three quarters full
  // Five seconds let the slosh die down before the surface is measured.
  t.frames(300);
  const Vector4 p = t.plane();
  EXPECT_NEAR(p.y, 1.0f, 1e-3f);
  // With the normal pointing straight up, w is the negated height: the object's 2 plus the fill
  // point's 0.25.
  EXPECT_NEAR(-p.w, 2.25f, 1e-2f) << "the plane's height";
  EXPECT_NEAR(t.liquid->wavesMult, 1.0f, 1e-2f);
  EXPECT_NEAR(t.liquid->foam, 0.0f, 1e-3f);
  const Material& m = t.object.getComponent<MeshRenderer>()->material();
  // The unit cube is centred at height 2, so it reaches from 1.5 to 2.5.
  EXPECT_FLOAT_EQ(m.getFloat("_BoundsL"), 1.5f);
  EXPECT_FLOAT_EQ(m.getFloat("_BoundsH"), 2.5f);
  EXPECT_FLOAT_EQ(m.getFloat("_BoundsX"), 1.0f);
}

TEST(Liquid, AMovedContainerTiltsItsSurfaceAndShakingStaysWithinTheWaveIntensity) {
  Tank t;
  t.frames(10);
  float tilt = 0.0f, largest = 0.0f;
  for (int i = 0; i < 240; ++i) {
    // The shift and the turn swing at different rates, so they drift in and out of step and push
    // the slosh in varied combinations.
    t.object.transform().setPosition({std::sin(i * 0.7f) * 0.6f, 0, 0});
    t.object.transform().setRotation(glm::angleAxis(std::sin(i * 0.9f), Vector3(0, 0, 1)));
    t.frames(1);
    tilt = std::max(tilt, std::abs(t.plane().x));
    for (int axis = 0; axis < 3; ++axis) largest = std::max(largest, std::abs(t.liquid->wobbleAmt[axis]));
  }
  EXPECT_GT(tilt, 0.05f) << "the surface leans as the container moves";
  EXPECT_LE(largest, t.liquid->waveIntensity);
}

TEST(Liquid, ATurnOfMoreThanHalfAWayCountsTheShortWayRound) {
  Tank t;
  // Gives the liquid an earlier rotation to compare the turn with.
  t.frames(2);
  t.object.transform().setRotation(glm::angleAxis(glm::radians(200.0f), Vector3(0, 1, 0)));
  t.frames(1);
  // 200 degrees one way are 160 the other way, hence the negative sign.
  EXPECT_NEAR(t.liquid->angVelocity.y, -160.0f * 0.015707962f, 1e-3f);
}

TEST(Liquid, AMeshWithNoVolumeTiltsButNeverWritesNaN) {
  // A flat mesh encloses no space, so a division by its volume would put infinity or NaN into the
  // plane. Moving it makes the slosh code run with that zero.
  Tank t(Mesh::plane(1.0f, 2));
  t.frames(5);
  for (int i = 0; i < 30; ++i) {
    t.object.transform().setPosition({i * 0.1f, 0, 0});
    t.frames(1);
  }
  EXPECT_EQ(t.liquid->volume, 0.0f);
  const Vector4 p = t.plane();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(p[k])) << k;
}

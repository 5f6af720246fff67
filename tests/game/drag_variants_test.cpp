// The drag variants' soft-body pieces: the particle finder that a soft-body level's drag
// controller reads.
#include <gtest/gtest.h>

#include "character/select_nearest_obi.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/softbody/soft_body_fixed_updater.h"

using namespace engine;

namespace {

// Two balls in one solver whose object is moved and turned, so that solver space and world
// space differ, and a finder on them.
struct SoftLevel {
  Runtime rt;
  GameObject& solverObject = createGameObject("Solver");
  SoftBodySolver& solver = solverObject.addComponent<SoftBodySolver>();
  SoftBody* first = nullptr;
  SoftBody* second = nullptr;
  selectNearestObi* finder = nullptr;

  SoftLevel() {
    solverObject.transform().setPosition({4, 0, 0});
    solverObject.transform().setRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    first = &ball("First", {0, 1, 0});
    second = &ball("Second", {1, 1, 0});
    GameObject& g = createGameObject("Finder");
    finder = &g.addComponent<selectNearestObi>();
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
    int best = -1;
    distance = std::numeric_limits<float>::max();
    for (int i = from; i < to; ++i) {
      const float d = glm::distance(p, solver.worldPosition(i));
      if (d < distance) distance = d, best = i;
    }
    return best;
  }
};

}  // namespace

TEST(SoftBodyParticleFinder, FindsTheNearestParticleByWorldPosition) {
  SoftLevel l;
  ASSERT_TRUE(l.first->simulated() && l.second->simulated());
  const int all = l.solver.particleCount(), split = l.first->particleCount();
  struct Case {
    const char* what;
    Vector3 from;
    bool ownOnly;  // NearestParticle1: the soft body's own particles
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
  l.finder->NearestParticle({0, 1, 0});
  const int found = l.finder->nearestParticleIndex;
  ASSERT_GE(found, 0);
  l.finder->target.reset();
  l.finder->NearestParticle({1, 1, 0});
  l.finder->NearestParticle1({1, 1, 0});
  EXPECT_EQ(l.finder->nearestParticleIndex, found);
}

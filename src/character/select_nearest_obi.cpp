/*
 * Finds the particle nearest to a point by a linear scan that keeps the smallest distance met so
 * far. Both searches reset the result fields and then pass each candidate through one shared
 * comparison, so the fields hold the outcome of the last search that ran. One search covers the
 * whole solver and the other a single soft body, yet both report solver indices.
 */
#include "character/select_nearest_obi.h"

// Particles are compared at their world positions: the solver stores them in its own space,
// which differs from the world's as soon as the solver's object is moved or turned.
void selectNearestObi::consider(int particle, const engine::Vector3& at, const engine::Vector3& startPos) {
  const float d = glm::distance(startPos, at);
  // The strict comparison keeps the first of several equally near particles.
  if (d < minDistanceSquared) {
    minDistanceSquared = d;
    nearestParticleIndex = particle;
  }
}

void selectNearestObi::NearestParticle(engine::Vector3 startPos) {
  // With a reference missing, the search returns before the reset, so the previous result stays in
  // place.
  if (!softbody || !target || !solver) return;
  nearestParticleIndex = -1;
  minDistanceSquared = std::numeric_limits<float>::max();
  for (int i = 0; i < solver->particleCount(); ++i) consider(i, solver->worldPosition(i), startPos);
}

void selectNearestObi::NearestParticle1(engine::Vector3 startPos) {
  if (!softbody || !target || !solver) return;
  nearestParticleIndex = -1;
  minDistanceSquared = std::numeric_limits<float>::max();
  const std::vector<int>& indices = softbody->solverIndices();
  // k counts within the body and selects the position, while indices[k] is the solver's number for
  // that particle. With indices {7, 9} and the second one nearer, the result is 9, not 1.
  for (std::size_t k = 0; k < indices.size(); ++k)
    consider(indices[k], softbody->particlePosition(static_cast<int>(k)), startPos);
}

void selectNearestObi::Register(engine::TypeBuilder<selectNearestObi>& t) {
  t.field("softbody", &selectNearestObi::softbody, "the soft body whose particles are searched");
  t.field("solver", &selectNearestObi::solver, "the solver holding the particles");
  t.field("target", &selectNearestObi::target, "the touch point followed; must be set for a search to run");
  t.field("nearestParticleIndex", &selectNearestObi::nearestParticleIndex,
          "index of the nearest particle, -1 for none");
  t.field("minDistanceSquared", &selectNearestObi::minDistanceSquared,
          "distance to that particle, metres (a plain distance despite the name)");
}

ENGINE_COMPONENT(selectNearestObi)

#pragma once
// selectNearestObi: the soft-body particle finder. From a point in the world it finds the
// particle of a soft body (or of its whole solver) nearest to that point.
#include <limits>

#include "platform/engine.h"
#include "platform/softbody/soft_body.h"
#include "platform/softbody/soft_body_solver.h"

class selectNearestObi : public engine::Component {
 public:
  engine::Ref<engine::SoftBody> softbody;
  engine::Ref<engine::SoftBodySolver> solver;
  engine::Ref<engine::GameObject> target;  // must be set for a search to run
  int nearestParticleIndex = -1;
  float minDistanceSquared = std::numeric_limits<float>::max();  // a plain distance, despite the name

  // Over every particle of the solver.
  void NearestParticle(engine::Vector3 startPos);
  // Over the soft body's own particles, by their solver indices.
  void NearestParticle1(engine::Vector3 startPos);

  static void Register(engine::TypeBuilder<selectNearestObi>& t);

 private:
  void consider(int particle, const engine::Vector3& at, const engine::Vector3& startPos);
};

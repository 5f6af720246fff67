/*
 * Drives soft-body solvers from the physics step. FixedUpdate hands the time step and the substep
 * count to the listed solvers in list order, or to the one on this object when the list is empty.
 */
#include "platform/softbody/soft_body_fixed_updater.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/softbody/soft_body_solver.h"

namespace engine {

void SoftBodyFixedUpdater::setSubsteps(int substeps) {
  // A refused count leaves the previous one in force: 0 and 33 both change nothing.
  if (substeps < 1 || substeps > SoftBodySolver::kMaxSubsteps) {
    log::warning("soft-body updater '" + gameObject().name() + "': " + std::to_string(substeps) +
                 " substeps are refused (1 to " + std::to_string(SoftBodySolver::kMaxSubsteps) + ")");
    return;
  }
  substeps_ = substeps;
}

void SoftBodyFixedUpdater::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  if (solvers.empty()) {
    if (auto* own = getComponent<SoftBodySolver>()) own->step(dt, substeps_);
    return;
  }
  // The solver divides dt itself: 0.02 s with 4 substeps becomes four steps of 0.005 s. Empty
  // references are skipped.
  for (const Ref<SoftBodySolver>& s : solvers)
    if (s) s->step(dt, substeps_);
}

void SoftBodyFixedUpdater::Register(TypeBuilder<SoftBodyFixedUpdater>& t) {
  t.field("solvers", &SoftBodyFixedUpdater::solvers,
          "the solvers stepped with the physics; empty: the solver on this object");
  t.property("substeps", &SoftBodyFixedUpdater::substeps, &SoftBodyFixedUpdater::setSubsteps,
             "solver steps per physics step, 1..32");
  t.method("SetSubsteps", &SoftBodyFixedUpdater::setSubsteps);
}

ENGINE_COMPONENT(SoftBodyFixedUpdater)

}  // namespace engine

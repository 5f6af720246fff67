#pragma once
// SoftBodyFixedUpdater: steps its solvers on every physics step, before the rigid bodies move,
// in `substeps` equal parts. More substeps make stiffer, steadier bodies at a proportional cost;
// game code raises and lowers them at run time.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace engine {

class SoftBodySolver;

class SoftBodyFixedUpdater : public Component {
 public:
  std::vector<Ref<SoftBodySolver>> solvers;  // empty: the solver on this object

  int substeps() const { return substeps_; }
  // Refused with a warning outside 1..SoftBodySolver::kMaxSubsteps.
  void setSubsteps(int substeps);

  void FixedUpdate() override;
  static void Register(TypeBuilder<SoftBodyFixedUpdater>& t);

 private:
  int substeps_ = 1;
};

}  // namespace engine

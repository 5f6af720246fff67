#pragma once
// HangRagdollControl: switches on the soft-body solvers a hanging doll's rope needs.
#include <vector>

#include "platform/engine.h"
#include "platform/softbody/soft_body_solver.h"

class HangRagdollControl : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SoftBodySolver>> obiSolvers;

  void Start() override {
    for (const auto& solver : obiSolvers) {
      if (solver) solver->setEnabled(true);
    }
  }
  static void Register(engine::TypeBuilder<HangRagdollControl>& t) {
    t.field("obiSolvers", &HangRagdollControl::obiSolvers, "soft-body solvers switched on at start");
  }
};

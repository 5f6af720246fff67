/*
 * Runs a chain of timed switches after the first joint break. The waits in Swarm add up: the
 * sitting bees go at 0.2 s, the swarm and its break volume come on at 0.2 + 0.2 = 0.4 s, and the
 * swarm goes off at 0.4 + 2.0 = 2.4 s. An unassigned object skips its own switch without shifting
 * the times.
 */
#include "hazards/joint_break/beehive_controller.h"

void BeehiveController::OnJointBreak(float) {
  // One swarm: a second joint giving does not start it again.
  if (fired_) return;
  fired_ = true;
  startRoutine(Swarm(), "Swarm");
}

engine::Routine BeehiveController::Swarm() {
  co_await engine::WaitForSeconds(kStepWait);
  if (flieOnBeehive) flieOnBeehive->setActive(false);
  co_await engine::WaitForSeconds(kStepWait);
  if (flieParticles) flieParticles->setActive(true);
  if (breakTrigger) breakTrigger->setActive(true);
  co_await engine::WaitForSeconds(kSwarmTime);
  // Only the particles are switched off; this routine leaves breakTrigger active.
  if (flieParticles) flieParticles->setActive(false);
}

void BeehiveController::Register(engine::TypeBuilder<BeehiveController>& t) {
  using C = BeehiveController;
  t.field("flieOnBeehive", &C::flieOnBeehive, "the bees sitting on the hive, gone 0.2 s after the snap");
  t.field("flieParticles", &C::flieParticles, "the swarm, on 0.4 s after the snap for 2 s");
  t.field("breakTrigger", &C::breakTrigger, "the swarm's break volume, on 0.4 s after the snap");
  t.routine("Swarm", &C::Swarm);
}

ENGINE_COMPONENT(BeehiveController)

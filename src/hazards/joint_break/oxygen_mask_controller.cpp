/*
 * Turns a joint break into a timed sequence: OnJointBreak starts the BreakRagdoll routine, which
 * starts up to three routines of another component and, after kScreenWait, swaps a texture and
 * hides the hand. The isOnce check sits inside the routine and not in OnJointBreak, so every start
 * of BreakRagdoll passes the same guard.
 */
#include "hazards/joint_break/oxygen_mask_controller.h"

#include "hazards/contact/break_ragdoll_with_time_force_and_change_color.h"
#include "hazards/joint_break/joint_break.h"
#include "platform/render/material.h"

void OxygenMaskController::OnJointBreak(float) { startRoutine(BreakRagdoll(), "BreakRagdoll"); }

engine::Routine OxygenMaskController::BreakRagdoll() {
  if (isOnce) co_return;
  // Set ahead of the first wait, so a second joint break during the half second already finds it
  // set.
  isOnce = true;
  // The break component's routines run on this component, so they end with it.
  if (BreakRagdollWithTimeForceAndChangeColor* b = breakRagdollWithTimeForceAndChangeColor.get()) {
    // Each flag is read on its own, so anything from none to three routines may start. None is
    // awaited: the wait below runs alongside them.
    if (b->isShouldColorChange) startRoutine(b->DelayToStartColorChange(), "DelayToStartColorChange");
    if (b->isShouldBreak) startRoutine(b->BreakRagdoll(), "BreakRagdoll");
    if (b->shouldPlayDyingAnimation) startRoutine(b->DelayToPlayDieAnimation(), "DelayToPlayDieAnimation");
  }
  co_await engine::WaitForSeconds(kScreenWait);
  if (iCUMachine) {
    auto& materials = iCUMachine->materials();
    // The slot counts from zero: with kScreenSlot at 1 the renderer needs at least two materials,
    // and the second must not be null.
    if (kScreenSlot < materials.size() && materials[kScreenSlot]) {
      materials[kScreenSlot]->mainTexture = heartBeat;
    } else {
      engine::log::warning("OxygenMaskController on '" + gameObject().name() + "': the machine '" +
                           iCUMachine->gameObject().name() + "' has no screen material " + std::to_string(kScreenSlot));
    }
  }
  // Stands outside the machine check, so the hand goes even when no machine is set.
  hazards::hideHand(hand.get());
  co_await engine::NextFrame{};
}

void OxygenMaskController::Register(engine::TypeBuilder<OxygenMaskController>& t) {
  using C = OxygenMaskController;
  t.field("isOnce", &C::isOnce, "one-shot guard: the first snap alone starts the show");
  t.field("breakRagdollWithTimeForceAndChangeColor", &C::breakRagdollWithTimeForceAndChangeColor,
          "the break component whose fade, break and dying routines the snap starts");
  t.field("iCUMachine", &C::iCUMachine, "renderer of the intensive-care machine; its second material is the screen");
  t.field("heartBeat", &C::heartBeat, "texture the machine's screen shows after the snap");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(OxygenMaskController)

/*
 * The first "ragdoll" collider to enter starts a routine that, half a second later, plays the
 * vehicle's tween and kills the tween on its parent object.
 */
#include "hazards/contact/destroy_with_drag_ragdoll.h"

void DestroyWithDragRagdoll::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || isOnce) return;
  // Set before the routine's wait, so more body parts entering during that half second start no
  // second run.
  isOnce = true;
  startRoutine(MoveCar(), "MoveCar");
}

engine::Routine DestroyWithDragRagdoll::MoveCar() {
  co_await engine::WaitForSeconds(0.5);
  if (vehicle) {
    vehicle->play();
    engine::GameObject* parent = vehicle->gameObject().parent();
    if (auto* idle = parent ? parent->getComponent<engine::Tween>() : nullptr) idle->kill();
  }
  co_await engine::NextFrame{};
}

ENGINE_COMPONENT(DestroyWithDragRagdoll)

/*
 * A one-shot trigger volume: the entry handler claims the guard and leaves the delayed work to a
 * routine.
 */
#pragma once
// DestroyWithDragRagdoll: sets a vehicle moving once the character arrives in the volume.
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

class DestroyWithDragRagdoll : public engine::Component {
 public:
  bool isOnce = false;
  // Not assigned by this class, so it has to be filled from outside; while it is empty MoveCar
  // waits and ends without moving anything.
  engine::Ref<engine::Tween> vehicle;

  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine MoveCar();

  static void Register(engine::TypeBuilder<DestroyWithDragRagdoll>& t) {
    t.field("isOnce", &DestroyWithDragRagdoll::isOnce, "one-shot guard");
    t.field("vehicle", &DestroyWithDragRagdoll::vehicle, "the tween that drives the vehicle away with the character");
    t.routine("MoveCar", &DestroyWithDragRagdoll::MoveCar);
  }
};

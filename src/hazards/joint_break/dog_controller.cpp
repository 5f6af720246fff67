/*
 * A joint break frees the bones, detaches this object from its parent and sets the dog running;
 * AttackDog is a separate call that switches the same animator to "AttackJump".
 */
#include "hazards/joint_break/dog_controller.h"

#include "hazards/joint_break/joint_break.h"

void DogController::OnJointBreak(float) {
  hazards::setKinematic(upperBones, false);
  transform().setParent(nullptr, true);
  // The bones and the detaching do not need the dog, so they come before this exit.
  if (!dog) return;
  dog->play("Run");
  hazards::playTweensOn(&dog->gameObject());
}

void DogController::AttackDog() {
  if (dog) dog->play("AttackJump");
}

void DogController::Register(engine::TypeBuilder<DogController>& t) {
  using C = DogController;
  t.field("upperBones", &C::upperBones, "frozen bodies let go when the lead snaps");
  t.field("dog", &C::dog, "the dog's state machine; its object carries the run's tween");
  t.method("AttackDog", &C::AttackDog);
}

ENGINE_COMPONENT(DogController)

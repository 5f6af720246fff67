/*
 * On a joint break, plays the jump state on the animator, hides the hand and takes this object out
 * of the physics.
 */
#include "hazards/joint_break/wrestling_controller.h"

#include "hazards/joint_break/joint_break.h"
#include "platform/physics/box_collider.h"

void WrestlingController::OnJointBreak(float) {
  if (player) player->play("PlayerWrestlingJump");
  hazards::hideHand(hand.get());
  // Removing the body alone would leave the box collider in place, so that is switched off as
  // well.
  if (auto* rb = getComponent<engine::Rigidbody>()) engine::destroy(*rb);
  if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
}

void WrestlingController::Register(engine::TypeBuilder<WrestlingController>& t) {
  using C = WrestlingController;
  t.field("player", &C::player, "the wrestler's state machine; plays \"PlayerWrestlingJump\" when the joint gives");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
}

ENGINE_COMPONENT(WrestlingController)

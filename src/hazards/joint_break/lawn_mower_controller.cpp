/*
 * Plays the tweens on the parent object when the joint breaks, whatever force broke it.
 */
#include "hazards/joint_break/lawn_mower_controller.h"

#include "hazards/joint_break/joint_break.h"

void LawnMowerController::OnJointBreak(float) { hazards::playTweensOn(hazards::parentObject(*this)); }

void LawnMowerController::Register(engine::TypeBuilder<LawnMowerController>&) {}

ENGINE_COMPONENT(LawnMowerController)

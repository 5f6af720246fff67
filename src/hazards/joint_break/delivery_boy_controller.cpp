/*
 * Clears the kinematic flag on each assigned box when a joint breaks, so physics moves the boxes
 * from then on.
 */
#include "hazards/joint_break/delivery_boy_controller.h"

#include "hazards/joint_break/joint_break.h"

void DeliveryBoyController::OnJointBreak(float) { hazards::setKinematic(boxes, false); }

void DeliveryBoyController::Register(engine::TypeBuilder<DeliveryBoyController>& t) {
  using C = DeliveryBoyController;
  t.field("boxes", &C::boxes, "the frozen boxes, let fall when the strap gives");
}

ENGINE_COMPONENT(DeliveryBoyController)

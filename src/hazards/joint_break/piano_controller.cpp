/*
 * Makes one body non-kinematic when the joint breaks, handing it over to physics; with no body set
 * nothing happens.
 */
#include "hazards/joint_break/piano_controller.h"

void PianoController::OnJointBreak(float) {
  if (pianoStic) pianoStic->setIsKinematic(false);
}

void PianoController::Register(engine::TypeBuilder<PianoController>& t) {
  using C = PianoController;
  t.field("pianoStic", &C::pianoStic, "the frozen body that holds the piano up, let go when the joint gives");
}

ENGINE_COMPONENT(PianoController)

#include "hazards/joint_break/piano_controller.h"

void PianoController::OnJointBreak(float) {
  if (pianoStic) pianoStic->setIsKinematic(false);
}

void PianoController::Register(engine::TypeBuilder<PianoController>& t) {
  using C = PianoController;
  t.field("pianoStic", &C::pianoStic, "the lid's stick, frozen until the joint gives");
}

ENGINE_COMPONENT(PianoController)

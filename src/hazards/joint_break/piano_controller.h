#pragma once
// PianoController: the piano held up by its frozen body (`pianoStic`). When the joint gives that
// body is let go and falls, with what it holds up.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class PianoController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> pianoStic;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<PianoController>& t);
};

#pragma once
// PianoController: the grand piano's lid on its stick. When the stick's joint gives the stick
// falls, and the lid with it.
#include "platform/engine.h"
#include "platform/physics/rigidbody.h"

class PianoController : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> pianoStic;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<PianoController>& t);
};

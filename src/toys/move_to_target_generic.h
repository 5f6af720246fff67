#pragma once
// MovetoTargetGeneric: after initialWait seconds the object glides to its target in timeToLerp
// seconds, jumps back to where it started and glides again, for the rest of the level.
#include "platform/engine.h"

class MovetoTargetGeneric : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float timeToLerp = 1.0f;
  float initialWait = 0.0f;
  bool AdoptRotation = false;
  bool AllowLerp = false;
  float t = 0.0f;
  engine::Vector3 initialPos{0.0f};
  engine::Quaternion initialRot{1.0f, 0.0f, 0.0f, 0.0f};

  void Start() override;
  void Update() override;
  void TriggerLerp();
  static void Register(engine::TypeBuilder<MovetoTargetGeneric>& r);
};

#pragma once
// TaserController: the museum exhibit on its alarm cord. When the cord snaps the exhibit stays
// put, the door opens and the guard comes in; his clip's Shoot fires the taser.
#include "platform/engine.h"
#include "platform/tween/tween.h"

class TaserController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::Tween> doorOpen;
  engine::Ref<engine::GameObject> securityMan;
  engine::Ref<engine::GameObject> shootParticles;
  engine::Ref<engine::GameObject> electricParticles;

  void OnJointBreak(float breakForce) override;
  void Shoot();
  static void Register(engine::TypeBuilder<TaserController>& t);
};

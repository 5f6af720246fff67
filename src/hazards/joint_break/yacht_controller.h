#pragma once
// YachtController: the yacht at its mooring. When the mooring line snaps it sails off (its
// tween); every hit on a "breaker" knocks its parts loose.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

class YachtController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::Tween> yacht;
  std::vector<engine::Ref<engine::Rigidbody>> boatParts;

  void OnJointBreak(float breakForce) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  static void Register(engine::TypeBuilder<YachtController>& t);
};

#pragma once
// ShootingStarController: the star the doll hangs from. A pull harder than the star's own joint
// holds stops its twinkle, swells it and sends it shooting off (breakStar); anything less, or a
// break of another joint on the object, leaves it be.
#include "platform/engine.h"
#include "platform/physics/fixed_joint.h"
#include "platform/tween/tween.h"

class ShootingStarController : public engine::Component {
 public:
  engine::Ref<engine::FixedJoint> shootingStar;
  engine::Ref<engine::Tween> breakStar;
  engine::Ref<engine::GameObject> hand;

  static constexpr float kSwollenScale = 1.3f;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<ShootingStarController>& t);
};

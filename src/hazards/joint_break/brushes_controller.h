#pragma once
// BrushesController: the car wash. The doll is held between two brushes, each by its own joint;
// the brush whose joint gives swings in (its tween). Each brush's tween plays once, whichever
// order the joints break in.
#include "platform/engine.h"
#include "platform/physics/fixed_joint.h"
#include "platform/tween/tween.h"

class BrushesController : public engine::Component {
 public:
  engine::Ref<engine::FixedJoint> brushRight;
  engine::Ref<engine::FixedJoint> brushLeft;
  engine::Ref<engine::Tween> breakRightBrush;
  engine::Ref<engine::Tween> breakLeftBrush;
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  engine::Routine BrushBreak();
  static void Register(engine::TypeBuilder<BrushesController>& t);

 private:
  bool rightPlayed_ = false;
  bool leftPlayed_ = false;
};

#pragma once
// forcePoint1: the drag controller of levels whose doll has the hands "hand.l" and "hand.r".
// The pull is the spring less its damping share, once per frame after all updates.
#include "character/force_point_variant.h"

class forcePoint1 : public forcePointVariant {
 public:
  forcePoint1() { dampingFactor = 0.5f; }
  void LateUpdate() override { frame(); }
  void applyforceToDoll(engine::Vector3 nearestcolliderPos) override;
  static void Register(engine::TypeBuilder<forcePoint1>& t) { t.inherit<forcePointVariant>(); }

 protected:
  void setHeldPins() override;
};

#pragma once
// forcePointNotForce: the drag controller of levels in which the finger moves only the
// "spike", never the doll. It still publishes IsPicked while a pick is within reach, for the
// hazards that wait for the player to hold something.
#include "character/force_point_variant.h"

class forcePointNotForce : public forcePointVariant {
 public:
  bool IsPicked = false;

  void Update() override { frame(); }
  void applyforceToDoll(engine::Vector3 nearestcolliderPos) override;
  static void Register(engine::TypeBuilder<forcePointNotForce>& t);

 protected:
  float touchDepth() const override { return cameraDistanceFromx; }
  void onTouchDown() override;
  bool mayDrag() const override;
  void setHeldPins() override {}
  void afterForceStep() override { IsPicked = true; }
  void onRelease() override { IsPicked = false; }
};

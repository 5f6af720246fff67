#pragma once
// forcePointObi: the drag controller of levels with a soft body the finger can take instead of
// the doll. A touch nearer the soft body than any part leaves the doll alone until the release.
#include "character/force_point_variant.h"

class forcePointObi : public forcePointVariant {
 public:
  void LateUpdate() override { frame(); }
  void applyforceToDoll(engine::Vector3 nearestcolliderPos) override;
  static void Register(engine::TypeBuilder<forcePointObi>& t) { t.inherit<forcePointVariant>(); }

 protected:
  void afterSearch() override;
};

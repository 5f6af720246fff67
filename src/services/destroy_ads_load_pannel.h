#pragma once
// DestroyAdsLoadPannel: a short-lived cover (an advert loading panel) that removes itself 0.3
// seconds after it shows.
#include "platform/engine.h"

class DestroyAdsLoadPannel : public engine::Component {
 public:
  void OnEnable() override;
  static void Register(engine::TypeBuilder<DestroyAdsLoadPannel>&) {}
};

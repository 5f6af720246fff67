#pragma once
// RectBannerManager: the medium-rectangle banner's hook. The game shows no medium rectangle yet:
// its banner operations do nothing.
#include "platform/engine.h"

class RectBannerManager : public engine::Component {
 public:
  bool isRev = false;

  void OnEnable() override;
  engine::Routine WaitBeforeShowing();
  void ShowRectBanner() {}
  void HideRectBanner() {}

  static void Register(engine::TypeBuilder<RectBannerManager>& t);
};

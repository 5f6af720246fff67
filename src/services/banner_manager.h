#pragma once
// BannerManager: puts the banner up when its scene starts.
#include "platform/engine.h"

class BannerManager : public engine::Component {
 public:
  void Start() override;
  static void Register(engine::TypeBuilder<BannerManager>&) {}
};

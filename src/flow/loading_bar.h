#pragma once
// LoadingBar: the splash screen's progress bar. Half of it fills as the advert SDK (the service
// that takes longest to start) reports that it is up, half with the splash's wait for the
// gameplay scene, which the consent panel holds; the shown fill eases towards that, so the bar
// never jumps or runs backwards.
#include "platform/engine.h"
#include "platform/ui/image.h"

class SplashToGameplay;

class LoadingBar : public engine::Component {
 public:
  engine::Ref<engine::Image> fill;
  engine::Ref<SplashToGameplay> splash;

  // What the bar should show now, 0..1.
  float progress() const;

  void Update() override;
  static void Register(engine::TypeBuilder<LoadingBar>& t);

 private:
  float waited_ = 0.0f;
};

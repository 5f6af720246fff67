/*
 * Accumulates the waiting time each frame, turns it and the advert SDK's state into a target, and
 * moves the fill part of the way there.
 */
#include "flow/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "flow/splash_to_gameplay.h"
#include "platform/services/ads_sdk.h"

// Without a splash or a positive delay the waiting half counts as complete. With a delay of 4 s, 1
// s waited and the SDK up, the result is 0.5 + 0.5 * 0.25 = 0.625.
float LoadingBar::progress() const {
  const float delay = splash ? splash->loadingDelay : 0.0f;
  const float waited = delay > 0.0f ? std::min(1.0f, waited_ / delay) : 1.0f;
  return 0.5f * (engine::Adverts::isInitialized() ? 1.0f : 0.0f) + 0.5f * waited;
}

void LoadingBar::Update() {
  waited_ += engine::Time::deltaTime();
  if (!fill) return;
  // Eased in real time: the bar keeps moving smoothly even at a low frame rate.
  const float k = 1.0f - std::exp(-engine::Time::unscaledDeltaTime() * 10.0f);
  const float target = progress();
  // k stays below 1, so the fill cannot overshoot: a 0.1 s frame closes about 63% of the gap. The
  // max holds the fill when the target is lower.
  fill->fillAmount = std::max(fill->fillAmount, fill->fillAmount + (target - fill->fillAmount) * k);
}

void LoadingBar::Register(engine::TypeBuilder<LoadingBar>& t) {
  t.field("fill", &LoadingBar::fill, "the filled image that shows the progress");
  t.field("splash", &LoadingBar::splash, "the splash whose loading delay the bar measures");
}

ENGINE_COMPONENT(LoadingBar)

/*
 * When enabled with isRev set, runs a routine that waits 0.1 seconds of real time, whatever the
 * time scale, and ends without further effect.
 */
#include "services/rect_banner_manager.h"

void RectBannerManager::OnEnable() {
  if (isRev) startRoutine(WaitBeforeShowing(), "WaitBeforeShowing");
}

engine::Routine RectBannerManager::WaitBeforeShowing() { co_await engine::WaitForSecondsRealtime{0.1}; }

void RectBannerManager::Register(engine::TypeBuilder<RectBannerManager>& t) {
  t.field("isRev", &RectBannerManager::isRev,
          "wait a moment when enabled; nothing is shown (the rectangle banner is inert)");
  t.method("ShowRectBanner", &RectBannerManager::ShowRectBanner);
  t.method("HideRectBanner", &RectBannerManager::HideRectBanner);
}

ENGINE_COMPONENT(RectBannerManager)

#include "services/banner_manager.h"

#include "services/ads_manager.h"

// The gameplay scene also runs on its own (tests, tools), without the splash scene's services.
void BannerManager::Start() {
  if (AdsManager::Insatance) AdsManager::Insatance->ShowBanner();
}

ENGINE_COMPONENT(BannerManager)

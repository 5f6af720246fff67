#include "services/banner_manager.h"

#include "services/ads_manager.h"

void BannerManager::Start() { AdsManager::Insatance->ShowBanner(); }

ENGINE_COMPONENT(BannerManager)

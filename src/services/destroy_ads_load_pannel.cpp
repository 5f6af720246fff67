/*
 * Each time it is enabled, schedules its own game object's delayed destruction.
 */
#include "services/destroy_ads_load_pannel.h"

void DestroyAdsLoadPannel::OnEnable() { engine::destroy(gameObject(), 0.3f); }

ENGINE_COMPONENT(DestroyAdsLoadPannel)

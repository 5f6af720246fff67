/*
 * Passes rewarded advert requests to AdsManager behind a flag, and keeps the first instance to
 * wake as the shared one.
 */
#include "services/rewarded_ads_controller.h"

#include "services/ads_manager.h"

void RewardedAdsController::Awake() {
  engine::dontDestroyOnLoad(gameObject());
  if (!Instance) Instance = this;
}

void RewardedAdsController::ShowRewardedAd(const std::string& Placementname) {
  if (!ShowReward) return;
  // Left cleared if the manager throws: a broken advert path stops taking requests.
  ShowReward = false;
  // ShowReward is false during this call, so a request made from inside it returns at the check
  // above.
  AdsManager::Insatance->ShowRewardedAd(Placementname);
  ShowReward = true;
}

void RewardedAdsController::Register(engine::TypeBuilder<RewardedAdsController>& t) {
  t.field("ShowReward", &RewardedAdsController::ShowReward,
          "re-entry guard: a rewarded advert may be asked for; cleared by the request");
  t.method("ShowRewardedAd", &RewardedAdsController::ShowRewardedAd);
}

ENGINE_COMPONENT(RewardedAdsController)

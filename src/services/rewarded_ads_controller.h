#pragma once
// RewardedAdsController: the one door to rewarded adverts. It lets one request through at a
// time: a request made while another is being handled is dropped.
#include <string>

#include "platform/engine.h"

class RewardedAdsController : public engine::Component {
 public:
  static inline engine::Ref<RewardedAdsController> Instance;
  bool ShowReward = true;

  void Awake() override;
  void ShowRewardedAd(const std::string& Placementname);

  static void Register(engine::TypeBuilder<RewardedAdsController>& t);
};

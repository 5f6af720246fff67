#pragma once
// AdjustCustomEvent: the sender of the attribution service's level and advert-count events.
#include "platform/engine.h"
#include "services/ad_impression.h"

class AdjustCustomEvent : public engine::Component {
 public:
  static inline engine::Ref<AdjustCustomEvent> Instance;

  void Awake() override;

  void SendLevelStarted(int num);
  void SendLevelFinished(int num);
  void SendAdsCountEvent(int num);
  // An ad-revenue record of one paid impression.
  void SendMaxRevEvent(const std::string& adUnitId, const AdImpression& impressionData);

  static void Register(engine::TypeBuilder<AdjustCustomEvent>& t);
};

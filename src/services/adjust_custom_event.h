#pragma once
// AdjustCustomEvent: the sender of the attribution service's level and advert-count events.
#include "platform/engine.h"

class AdjustCustomEvent : public engine::Component {
 public:
  static inline engine::Ref<AdjustCustomEvent> Instance;

  void Awake() override;

  void SendLevelStarted(int num);
  void SendLevelFinished(int num);
  void SendAdsCountEvent(int num);

  static void Register(engine::TypeBuilder<AdjustCustomEvent>& t);
};

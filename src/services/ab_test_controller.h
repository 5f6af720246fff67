#pragma once
// ABTestController: the A/B switch of the no-internet panel. It reads "UseNoNet" from the
// progression analytics service's remote values once per installation and keeps the answer in
// the store; later launches use the stored answer (the class default when none was stored).
#include "platform/engine.h"

class ABTestController : public engine::Component {
 public:
  // Local test mode: store testingNoNetValue instead of asking the service.
  bool isTestingNoNet = false;
  int testingNoNetValue = 0;
  // Exactly 1: the no-internet panel shows while the device is offline.
  static inline int useNoNet = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnRemoteConfigsUpdateFreeFlowB();

  static void Register(engine::TypeBuilder<ABTestController>& t);
};

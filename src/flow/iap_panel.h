#pragma once
// IapPanel: the in-app-purchase panel: closes itself and opens the mediation debugger.
#include "platform/engine.h"

class IapPanel : public engine::Component {
 public:
  static inline engine::Ref<IapPanel> Instance;
  bool isShowBanner = true;

  void OnEnable() override;
  void Back();
  void ShowDebugger();
  static void Register(engine::TypeBuilder<IapPanel>& t);
};

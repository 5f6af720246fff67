#pragma once
// DebugOnly: marks a debugging aid (the advert SDK's mediation debugger button and the like).
// Its object is switched off when it wakes unless the settings file turns debug aids on
// ("debug": {"showDebugAids": true}; off in config/default.json), so players never meet them.
#include "platform/engine.h"

class DebugOnly : public engine::Component {
 public:
  static bool debugAidsShown();

  void Awake() override;
  static void Register(engine::TypeBuilder<DebugOnly>& t);
};

#pragma once
// SettingMenu: a marker on the settings menu object; it does nothing itself.
#include "platform/engine.h"

class SettingMenu : public engine::Component {
 public:
  static void Register(engine::TypeBuilder<SettingMenu>&) {}
};

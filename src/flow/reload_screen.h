#pragma once
// ReloadScreen: a button that loads the active scene again.
#include "platform/engine.h"

class ReloadScreen : public engine::Component {
 public:
  void reloadscene();
  static void Register(engine::TypeBuilder<ReloadScreen>& t) { t.method("reloadscene", &ReloadScreen::reloadscene); }
};

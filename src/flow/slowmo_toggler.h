#pragma once
// SlowmoToggler: the slow-motion switch of the debugging panel (a quarter of normal speed).
#include "platform/engine.h"

class SlowmoToggler : public engine::Component {
 public:
  void Slowmo(bool slowmo);
  static void Register(engine::TypeBuilder<SlowmoToggler>& t);
};

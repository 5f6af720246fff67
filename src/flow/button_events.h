#pragma once
// buttonEvents: shows a group of objects when its button (or a floor switch) fires.
#include <vector>

#include "platform/engine.h"

class buttonEvents : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> events;
  void startevents();
  static void Register(engine::TypeBuilder<buttonEvents>& t);
};

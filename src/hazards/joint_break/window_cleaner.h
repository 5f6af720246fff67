#pragma once
// WindowCleaner: the window cleaner's cradle. When its rope gives the cradle's own motion (the
// tween on its parent) stops, and it falls as it will.
#include "platform/engine.h"

class WindowCleaner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hand;

  void OnJointBreak(float breakForce) override;
  static void Register(engine::TypeBuilder<WindowCleaner>& t);
};

#pragma once
// buttonPress: the floor button. The character landing on it sinks it and starts the level's
// events (the buttonEvents it names).
#include "flow/button_events.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"

class buttonPress : public engine::Component {
 public:
  bool isButtonAlreadyPressed = false;
  float moveSpeed = 2.0f;
  engine::Vector3 desiredPosition{0.0f};
  float desiredYvalue = 0.2f;
  float desiredXvalue = 0.0f;
  float desiredZvalue = 0.0f;
  engine::Ref<class buttonEvents> buttonEvents;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void moveButton();
  void callEvents();
  engine::Routine LerpToTargetPosition();
  static void Register(engine::TypeBuilder<buttonPress>& t);
};

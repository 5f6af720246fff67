#pragma once
// SetAxises: a tapped spike moves into the doll's depth, so that it can reach the doll.
#include "platform/engine.h"

class SetAxises : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;

  void OnMouseDown() override;
  static void Register(engine::TypeBuilder<SetAxises>& t) {
    t.field("player", &SetAxises::player, "the object whose depth a tapped spike takes");
  }
};

#pragma once
// campFire: the character reaching the fire frees the frozen bodies around it and the fire goes.
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

class campFire : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  bool istriggered = false;

  void OnTriggerEnter(engine::Collider& other) override;
  static void Register(engine::TypeBuilder<campFire>& t);
};

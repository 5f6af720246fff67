#pragma once
// SewageController: turning the pipe lever a quarter turn either way starts the water.
#include <vector>

#include "platform/engine.h"

class SewageController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pipeLever;
  std::vector<engine::Ref<engine::GameObject>> waterParticles;
  bool isOnce = false;

  static constexpr float kOpen = 0.7f;

  void Update() override;
  static void Register(engine::TypeBuilder<SewageController>& t);
};

#pragma once
// OxygenMaskController: the oxygen mask held to the character's face. When its tether snaps the
// level's break component starts its fade, break and dying routines (run here), and half a
// second later the intensive-care machine's screen shows the heart beat.
#include <memory>

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

class BreakRagdollWithTimeForceAndChangeColor;

class OxygenMaskController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<class BreakRagdollWithTimeForceAndChangeColor> breakRagdollWithTimeForceAndChangeColor;
  engine::Ref<engine::Renderer> iCUMachine;
  std::shared_ptr<engine::Texture> heartBeat;
  engine::Ref<engine::GameObject> hand;

  static constexpr float kScreenWait = 0.5f;
  // The machine's screen is its second material.
  static constexpr size_t kScreenSlot = 1;

  void OnJointBreak(float breakForce) override;
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<OxygenMaskController>& t);
};

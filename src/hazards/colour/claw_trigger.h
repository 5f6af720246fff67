#pragma once
// ClawTrigger: the claw machine. When the character drops onto the prize chute the claw comes
// down, grips it and lifts it ("ClawEnter", then "Lifter"); the character looks terrified,
// starts reddening 2 seconds in and breaks at 3.5 seconds, while still reddening.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

class headCollisionBreak;

class ClawTrigger : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::Animator> claw;
  engine::Ref<engine::Animator> playerAni;
  engine::Ref<engine::GameObject> player;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Renderer> ragdollRenderer;
  bool isApplyForce = false;
  float applyForce = 0.0f;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

  static constexpr float kFadeWait = 2.0f;
  static constexpr float kBreakWait = 3.5f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<ClawTrigger>& t);
};

#pragma once
// DrillController: the drill. When a breaker (the running bit) enters, the character reddens
// (when a renderer is set), may play its dying animation, and breaks after breakAfterTime.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

class headCollisionBreak;

class DrillController : public engine::Component {
 public:
  float breakAfterTime = 0.0f;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Renderer> ragdollRenderer;
  bool isOnce = false;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  bool isApplyForce = false;
  float applyForce = 0.0f;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  bool shouldPlayDyingAnimation = false;
  engine::Ref<engine::Animator> player;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<DrillController>& t);
};

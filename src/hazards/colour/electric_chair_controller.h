#pragma once
// ElectricChairController: the electric chair. When the spike (the lever's handle) is dragged
// onto the switch, the switch throws, current runs through the character ("Current"), it
// reddens and after 1.5 seconds the current stops and it breaks.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

class headCollisionBreak;

class ElectricChairController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::GameObject> currentParticle;
  engine::Ref<engine::GameObject> orignalSwitch;
  engine::Ref<engine::GameObject> dummySwitch;
  engine::Ref<engine::Animator> switchAnimator;
  engine::Ref<engine::GameObject> electricCurrentPlayer;
  engine::Ref<engine::Animator> player;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Renderer> ragdollRenderer;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;

  static constexpr float kBreakWait = 1.5f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<ElectricChairController>& t);
};

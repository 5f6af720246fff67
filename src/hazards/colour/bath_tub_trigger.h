#pragma once
// BathTubTrigger: the electrified bath. When a breaker (the plugged-in appliance) falls in, the
// tub shakes, sparks fly, the animated double in the tub reddens, and after 2 seconds the
// physical character takes its place and breaks.
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

class headCollisionBreak;

class BathTubTrigger : public engine::Component {
 public:
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::GameObject> dummyRagdoll;
  engine::Ref<engine::GameObject> electricParticle;
  engine::Ref<engine::Renderer> dummy;
  bool isOnce = false;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  engine::Ref<engine::Tween> tubAnimation;

  static constexpr float kBreakWait = 2.0f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<BathTubTrigger>& t);
};

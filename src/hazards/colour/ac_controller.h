#pragma once
// ACController: the air conditioner. A tap switches it on: waves, frost and the display come
// on, the remote plays, the character stops animating and freezes blue, and after
// breakAfterTime it breaks.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

class headCollisionBreak;

class ACController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> freezParticles;
  engine::Ref<engine::GameObject> ACWavesParticles;
  engine::Ref<engine::GameObject> display;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Tween> greenButton;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  engine::Ref<engine::Renderer> ragdollRenderer;
  float breakAfterTime = 0.0f;
  bool isOnce = false;
  engine::Color blueColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Animator> remote;

  void Awake() override;
  void OnMouseDown() override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<ACController>& t);
};

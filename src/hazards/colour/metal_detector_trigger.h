#pragma once
// MetalDetectorTrigger: the metal detector on its conveyor belt. When the character passes the
// arch it plays "Dying" and reddens; half a second later the belt stops, one second after that
// the physical character takes over and breaks.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "toys/texture_offset_controller.h"

class headCollisionBreak;

class MetalDetectorTrigger : public engine::Component {
 public:
  engine::Ref<class TextureOffsetController> textureOffsetController;
  engine::Ref<engine::Animator> player;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Renderer> ragdollRenderer;
  bool isOnce = false;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;

  static constexpr float kBeltStopWait = 0.5f;
  static constexpr float kSwapWait = 1.0f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<MetalDetectorTrigger>& t);
};

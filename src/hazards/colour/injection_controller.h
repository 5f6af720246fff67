#pragma once
// InjectionController: the injection. When a breaker (the needle) goes in, the plunger goes
// down with its sound, the injected arm (material 14 of the character) reddens, and the
// character breaks after breakAfterTime.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

class headCollisionBreak;

class InjectionController : public engine::Component {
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
  engine::Ref<engine::Tween> injectionTop;
  engine::Ref<engine::AudioSource> needleInject;

  static constexpr size_t kInjectedMaterial = 14;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<InjectionController>& t);
};

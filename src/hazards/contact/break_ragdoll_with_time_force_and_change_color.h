#pragma once
// BreakRagdollWithTimeForceAndChangeColor: the generic hazard. When a breaker enters its
// trigger volume it runs, each on its own clock and each switched on per level: the colour
// fade of every material of the character, the break routine (optionally pushing the bodies
// outwards), the dying animation, taking the drag hand away and switching objects on.
// IeChangeColor and ChangeBaseColorOverTime are the colour fade of the whole game.
#include <memory>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

class headCollisionBreak;

class BreakRagdollWithTimeForceAndChangeColor : public engine::Component {
 public:
  bool isShouldBreak = false;
  float breakAfterTime = 0.0f;
  bool isShouldColorChange = false;
  float startDelayToChangeColor = 0.0f;
  engine::Color chooseColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Renderer> ragdollRenderer;
  bool isOnce = false;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  bool isApplyForce = false;
  float applyForce = 0.0f;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  bool shouldPlayDyingAnimation = false;
  float startDelayToDie = 0.0f;
  engine::Ref<engine::Animator> player;
  bool shouldControllerOff = false;
  float delayToOffControls = 0.0f;
  engine::Ref<engine::GameObject> hand;
  bool shouldObjectOn = false;
  float delayForOnObj = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> objects;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Routine DelayToStartColorChange();
  engine::Routine BreakRagdoll();
  engine::Routine DelayToPlayDieAnimation();
  engine::Routine ControlsOffWithDelay();
  engine::Routine ObjectsOnWithDelay();

  // Fades one material from firstColor to secondColor: the percent grows by 0.02 every frame
  // for 2 seconds of frame time.
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);

  static void Register(engine::TypeBuilder<BreakRagdollWithTimeForceAndChangeColor>& t);
};

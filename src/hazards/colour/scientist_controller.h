#pragma once
// ScientistController: the mad scientist's lab. When a breaker hits it, the character fades to
// chooseColor over timeDuration seconds; at the end the physical character replaces the
// animated double and breaks, every body pushed from each broken part, and the scientist's
// own body goes away. However many materials fade, the character breaks once.
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

class headCollisionBreak;

class ScientistController : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::GameObject> player;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::GameObject> puppetMasterScientist;
  engine::Ref<engine::GameObject> dummyRagdoll;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
  engine::Ref<engine::Renderer> ragdollRenderer;
  engine::Color chooseColor{0.0f, 0.0f, 0.0f, 0.0f};
  float timeDuration = 2.0f;
  float changeColEachCycle = 0.02f;
  float applyForce = 0.0f;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<ScientistController>& t);

 private:
  bool breakStarted_ = false;
};

#pragma once
// BoneFire: the bonfire. When the object it waits for (by name) arrives, the fire lights, the
// physical character takes over where it stands, reddens, and after 1.5 seconds the traps
// holding it vanish and it breaks.
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

class headCollisionBreak;

class BoneFire : public engine::Component {
 public:
  bool isOnce = false;
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::GameObject> fire;
  engine::Ref<engine::GameObject> puppetMaster;
  engine::Ref<engine::Renderer> ragdollRenderer;
  std::vector<engine::Ref<engine::GameObject>> traps;
  std::vector<engine::Ref<class headCollisionBreak>> headCollisionBreak;
  bool isApplyForce = false;
  float applyForce = 0.0f;
  std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

  static constexpr float kBreakWait = 1.5f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine BreakRagdoll();
  static void Register(engine::TypeBuilder<BoneFire>& t);
};

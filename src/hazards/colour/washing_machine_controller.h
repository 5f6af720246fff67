#pragma once
// WashingMachineController: the washing machine. When the character goes in, a magnet holds it,
// it is carried into the drum and spun while it reddens part way; after the spin the door
// opens, the character is let out and the fan beyond takes over. It breaks nothing itself.
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

class WashingMachineController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Tween>> dotweenAnims;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> machineInterior;
  engine::Ref<engine::Renderer> ragdollRenderer;
  engine::Ref<engine::GameObject> magnetForce;
  engine::Ref<engine::GameObject> fanTrigger;
  bool isOnce = false;

  static constexpr float kFadeStep = 0.005f;
  static constexpr float kSpinStart = 0.2f;
  static constexpr float kSpinTime = 3.0f;
  static constexpr float kRelease = 0.2f;

  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  engine::Routine AfterDelay();
  static void Register(engine::TypeBuilder<WashingMachineController>& t);

 private:
  engine::Tween* anim(size_t i) const { return i < dotweenAnims.size() ? dotweenAnims[i].get() : nullptr; }
};

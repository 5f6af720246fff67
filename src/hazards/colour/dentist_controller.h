#pragma once
// DentistController: the dentist's chair. When a breaker (the drill) reaches the mouth, the
// teeth (material 28 of the character) redden. It breaks nothing itself.
#include <memory>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"

class DentistController : public engine::Component {
 public:
  engine::Ref<engine::Renderer> ragdollRenderer;
  bool isOnce = false;

  static constexpr size_t kTeethMaterial = 28;

  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                engine::Color secondColor);
  static void ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                      const engine::Color& secondColor, float percent);
  static void Register(engine::TypeBuilder<DentistController>& t);
};

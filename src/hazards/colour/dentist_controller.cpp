/*
 * Reddens a single material on the first contact with a "breaker". OnTriggerEnter picks the
 * material by a fixed index and hands it to one fade routine; no parts are collected and no break
 * routine follows.
 */
#include "hazards/colour/dentist_controller.h"

#include "hazards/colour/colour_hazard.h"

void DentistController::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  // Used up even when the renderer is empty or lacks the material, so materialAt warns once at
  // most and later contacts do not try again.
  isOnce = true;
  if (!ragdollRenderer) return;
  // Index 28 needs a list of at least 29 materials; a shorter one gives null and no fade starts.
  if (auto m = hazards::materialAt(*this, *ragdollRenderer, kTeethMaterial)) {
    startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
}

engine::Routine DentistController::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                                 engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void DentistController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

void DentistController::Register(engine::TypeBuilder<DentistController>& t) {
  t.field("ragdollRenderer", &DentistController::ragdollRenderer,
          "the character's visible mesh; its material 28 fades to red; empty: no fade");
  t.field("isOnce", &DentistController::isOnce, "one-shot guard, set by the first valid contact");
}

ENGINE_COMPONENT(DentistController)

#include "hazards/colour/injection_controller.h"

#include "hazards/colour/colour_hazard.h"

void InjectionController::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, &rigidbodies); }

void InjectionController::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  isOnce = true;
  if (ragdollRenderer) {
    if (auto m = hazards::materialAt(*this, *ragdollRenderer, kInjectedMaterial)) {
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
    }
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
  if (shouldPlayDyingAnimation && player) player->play("Dying");
  if (injectionTop && injectionTop->enabled()) injectionTop->play();
  if (needleInject && needleInject->enabled()) needleInject->play();
}

engine::Routine InjectionController::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                                   engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void InjectionController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                  const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine InjectionController::BreakRagdoll() {
  co_await engine::WaitForSeconds(breakAfterTime);
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
}

void InjectionController::Register(engine::TypeBuilder<InjectionController>& t) {
  using C = InjectionController;
  t.field("breakAfterTime", &C::breakAfterTime);
  t.field("puppetMaster", &C::puppetMaster);
  t.field("ragdollRenderer", &C::ragdollRenderer);
  t.field("isOnce", &C::isOnce);
  t.field("isApplyForce", &C::isApplyForce);
  t.field("applyForce", &C::applyForce);
  t.field("shouldPlayDyingAnimation", &C::shouldPlayDyingAnimation);
  t.field("player", &C::player);
  t.field("injectionTop", &C::injectionTop);
  t.field("needleInject", &C::needleInject);
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(InjectionController)

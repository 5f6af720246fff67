#include "hazards/colour/electric_chair_controller.h"

#include "hazards/colour/colour_hazard.h"

void ElectricChairController::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, nullptr); }

void ElectricChairController::OnTriggerEnter(engine::Collider& other) {
  if (isOnce || other.gameObject().name() != "spike") return;
  isOnce = true;
  if (switchAnimator) switchAnimator->setEnabled(true);
  if (currentParticle) currentParticle->setActive(true);
  if (dummySwitch) dummySwitch->setActive(true);
  if (orignalSwitch) orignalSwitch->setActive(false);
  if (electricCurrentPlayer) electricCurrentPlayer->setActive(true);
  if (player) player->play("Current");
  if (ragdollRenderer) {
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine ElectricChairController::IeChangeColor(std::shared_ptr<engine::Material> material,
                                                       engine::Color firstColor, engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void ElectricChairController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                      const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine ElectricChairController::BreakRagdoll() {
  co_await engine::WaitForSeconds(kBreakWait);
  if (electricCurrentPlayer) electricCurrentPlayer->setActive(false);
  hazards::breakParts(headCollisionBreak, {}, false, 0.0f);
}

void ElectricChairController::Register(engine::TypeBuilder<ElectricChairController>& t) {
  using C = ElectricChairController;
  t.field("isOnce", &C::isOnce);
  t.field("currentParticle", &C::currentParticle);
  t.field("orignalSwitch", &C::orignalSwitch);
  t.field("dummySwitch", &C::dummySwitch);
  t.field("switchAnimator", &C::switchAnimator);
  t.field("electricCurrentPlayer", &C::electricCurrentPlayer);
  t.field("player", &C::player);
  t.field("puppetMaster", &C::puppetMaster);
  t.field("ragdollRenderer", &C::ragdollRenderer);
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(ElectricChairController)

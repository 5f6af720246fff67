#include "hazards/launchers/cannon_controller.h"

#include "hazards/launchers/shell_shot.h"

void CannonController::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || isOnce) return;
  isOnce = true;
  if (redBtnAni) redBtnAni->play();
  if (toopAni) toopAni->play();
  Fired();
}

void CannonController::Fired() {
  hazards::fireShell(*this, shootExplosion.get(), shootPoint.get(), bomb.get(), direction, shootForce);
}

void CannonController::Register(engine::TypeBuilder<CannonController>& t) {
  using C = CannonController;
  t.field("shootExplosion", &C::shootExplosion);
  t.field("redBtnAni", &C::redBtnAni);
  t.field("toopAni", &C::toopAni);
  t.field("shootPoint", &C::shootPoint);
  t.field("bomb", &C::bomb);
  t.field("shootForce", &C::shootForce);
  t.field("direction", &C::direction);
  t.field("isOnce", &C::isOnce);
  t.method("Fired", &C::Fired);
}

ENGINE_COMPONENT(CannonController)

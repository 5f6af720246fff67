#include "hazards/launchers/ship_cannon_controller.h"

#include "hazards/launchers/shell_shot.h"
#include "platform/physics/box_collider.h"

void ShipCannonController::OnMouseDown() {
  if (fireCounterDone) return;
  const int n = fireCounter++;
  if (n == 0) startRoutine(FirstFireAnimatedCannon(), "FirstFireAnimatedCannon");
  if (fireCounter == 2) startRoutine(SecondFireAnimatedCannon(), "SecondFireAnimatedCannon");
  if (fireCounter == 3) {
    fireCounterDone = true;
    startRoutine(BreakShip(), "BreakShip");
  }
}

engine::Routine ShipCannonController::FirstFireAnimatedCannon() { return fireAnimated(0, 1); }

engine::Routine ShipCannonController::SecondFireAnimatedCannon() { return fireAnimated(1, 2); }

engine::Routine ShipCannonController::fireAnimated(size_t cannon, size_t part) {
  if (cannon < animatedCannon.size() && animatedCannon[cannon]) animatedCannon[cannon]->setActive(true);
  if (fireSound) fireSound->play();
  co_await engine::WaitForSeconds(kPartWait);
  freePart(part);
  co_await engine::NextFrame{};
}

engine::Routine ShipCannonController::BreakShip() {
  Fired();
  co_await engine::WaitForSeconds(kPartWait);
  freePart(0);
  for (const auto& g : objectsTobeOff) {
    if (g) g->setActive(false);
  }
  co_await engine::NextFrame{};
}

void ShipCannonController::freePart(size_t part) {
  if (part >= shipParts.size() || !shipParts[part]) {
    engine::log::warning("ShipCannonController on '" + gameObject().name() + "' has no ship part " +
                         std::to_string(part) + " to free");
    return;
  }
  if (auto* box = shipParts[part]->getComponent<engine::BoxCollider>()) box->setEnabled(true);
  shipParts[part]->setIsKinematic(false);
}

void ShipCannonController::Fired() {
  hazards::fireShell(*this, shootExplosion.get(), shootPoint.get(), bomb.get(), direction, shootForce);
}

void ShipCannonController::Register(engine::TypeBuilder<ShipCannonController>& t) {
  using C = ShipCannonController;
  t.field("fireSound", &C::fireSound);
  t.field("shipParts", &C::shipParts);
  t.field("objectsTobeOff", &C::objectsTobeOff);
  t.field("animatedCannon", &C::animatedCannon);
  t.field("shootExplosion", &C::shootExplosion);
  t.field("toopAni", &C::toopAni);
  t.field("shootPoint", &C::shootPoint);
  t.field("bomb", &C::bomb);
  t.field("shootForce", &C::shootForce);
  t.field("direction", &C::direction);
  t.field("fireCounterDone", &C::fireCounterDone);
  t.field("fireCounter", &C::fireCounter);
  t.routine("FirstFireAnimatedCannon", &C::FirstFireAnimatedCannon);
  t.routine("SecondFireAnimatedCannon", &C::SecondFireAnimatedCannon);
  t.routine("BreakShip", &C::BreakShip);
  t.method("Fired", &C::Fired);
}

ENGINE_COMPONENT(ShipCannonController)

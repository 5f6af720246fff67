/*
 * Counts taps and gives each of the first three its own routine: the first two activate an
 * animated cannon and then free a ship part, the third fires a shell, frees another part and
 * deactivates a list of objects. The first two share fireAnimated with different indices, and all
 * three release their part through freePart. Each routine runs on its own wait, so quick taps can
 * make them overlap.
 */
#include "hazards/launchers/ship_cannon_controller.h"

#include "hazards/launchers/shell_shot.h"
#include "platform/physics/box_collider.h"

void ShipCannonController::OnMouseDown() {
  if (fireCounterDone) return;
  // Here n is the count before this tap and fireCounter the count after it: the first tap gives 0
  // and 1, the second 1 and 2, the third 2 and 3. One tap therefore starts one routine.
  const int n = fireCounter++;
  if (n == 0) startRoutine(FirstFireAnimatedCannon(), "FirstFireAnimatedCannon");
  if (fireCounter == 2) startRoutine(SecondFireAnimatedCannon(), "SecondFireAnimatedCannon");
  if (fireCounter == 3) {
    fireCounterDone = true;
    startRoutine(BreakShip(), "BreakShip");
  }
}

// Passes on fireAnimated's routine: cannon 0 shows, then part 1 comes loose.
engine::Routine ShipCannonController::FirstFireAnimatedCannon() { return fireAnimated(0, 1); }

// Cannon 1 goes with part 2, which leaves part 0 for BreakShip.
engine::Routine ShipCannonController::SecondFireAnimatedCannon() { return fireAnimated(1, 2); }

engine::Routine ShipCannonController::fireAnimated(size_t cannon, size_t part) {
  // An index past the end or an empty slot skips just the cannon; the sound and the part still
  // follow.
  if (cannon < animatedCannon.size() && animatedCannon[cannon]) animatedCannon[cannon]->setActive(true);
  if (fireSound) fireSound->play();
  co_await engine::WaitForSeconds(kPartWait);
  freePart(part);
  co_await engine::NextFrame{};
}

engine::Routine ShipCannonController::BreakShip() {
  // The one tap that launches a shell: the two before it show a cannon and play the sound.
  Fired();
  co_await engine::WaitForSeconds(kPartWait);
  freePart(0);
  for (const auto& g : objectsTobeOff) {
    if (g) g->setActive(false);
  }
  co_await engine::NextFrame{};
}

void ShipCannonController::freePart(size_t part) {
  // The range is tested first, so a bad index never reaches the element. With two parts in the
  // list, index 2 ends here with a warning and the calling routine carries on.
  if (part >= shipParts.size() || !shipParts[part]) {
    engine::log::warning("ShipCannonController on '" + gameObject().name() + "' has no ship part " +
                         std::to_string(part) + " to free");
    return;
  }
  // The collider comes on before the body is let go, so the part can already collide when it
  // starts to move. A part without a box collider is released all the same.
  if (auto* box = shipParts[part]->getComponent<engine::BoxCollider>()) box->setEnabled(true);
  shipParts[part]->setIsKinematic(false);
}

// Leaves the tap count alone, so calling it directly does not bring the break nearer. With no bomb
// or shootPoint, fireShell logs a warning and spawns nothing.
void ShipCannonController::Fired() {
  hazards::fireShell(*this, shootExplosion.get(), shootPoint.get(), bomb.get(), direction, shootForce);
}

void ShipCannonController::Register(engine::TypeBuilder<ShipCannonController>& t) {
  using C = ShipCannonController;
  t.field("fireSound", &C::fireSound, "sound of each shot");
  t.field("shipParts", &C::shipParts,
          "the ship's parts, each a body with a box collider, broken apart (at least three)");
  t.field("objectsTobeOff", &C::objectsTobeOff, "objects deactivated when the ship breaks");
  t.field("animatedCannon", &C::animatedCannon, "the cannons that fire first (at least two)");
  t.field("shootExplosion", &C::shootExplosion, "muzzle flash activated at each shot");
  t.field("toopAni", &C::toopAni, "not read; kept because scene data names it");
  t.field("shootPoint", &C::shootPoint, "muzzle point and orientation of the shot");
  t.field("bomb", &C::bomb, "projectile template with a rigid body");
  t.field("shootForce", &C::shootForce, "speed given to the projectile along direction, metres per second");
  t.field("direction", &C::direction, "direction of the shot in the muzzle's local axes");
  t.field("fireCounterDone", &C::fireCounterDone, "set by the third tap, which breaks the ship");
  t.field("fireCounter", &C::fireCounter, "taps so far: the first two fire the cannons, the third breaks the ship");
  t.routine("FirstFireAnimatedCannon", &C::FirstFireAnimatedCannon);
  t.routine("SecondFireAnimatedCannon", &C::SecondFireAnimatedCannon);
  t.routine("BreakShip", &C::BreakShip);
  t.method("Fired", &C::Fired);
}

ENGINE_COMPONENT(ShipCannonController)

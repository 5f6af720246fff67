/*
 * Fires once when a "ragdoll" collider enters: the trigger handler plays the button and cannon
 * tweens, then calls Fired, which hands the shot to fireShell.
 */
#include "hazards/launchers/cannon_controller.h"

#include "hazards/launchers/shell_shot.h"

void CannonController::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || isOnce) return;
  // A doll's parts can enter one after another; the first sets this and shuts out the rest.
  isOnce = true;
  if (redBtnAni) redBtnAni->play();
  if (toopAni) toopAni->play();
  Fired();
}

// Has no isOnce check, so a direct call fires again each time. The direction is not normalised
// here or in fireShell, so its length scales the speed: length 2 shoots twice as fast as length 1.
void CannonController::Fired() {
  hazards::fireShell(*this, shootExplosion.get(), shootPoint.get(), bomb.get(), direction, shootForce);
}

void CannonController::Register(engine::TypeBuilder<CannonController>& t) {
  using C = CannonController;
  t.field("shootExplosion", &C::shootExplosion, "muzzle flash activated at each shot");
  t.field("redBtnAni", &C::redBtnAni, "tween of the red button");
  t.field("toopAni", &C::toopAni, "tween of the cannon, played when it fires");
  t.field("shootPoint", &C::shootPoint, "muzzle point the projectile leaves from");
  t.field("bomb", &C::bomb, "projectile template with a rigid body");
  t.field("shootForce", &C::shootForce, "speed given to the projectile along direction, metres per second");
  t.field("direction", &C::direction, "direction of the shot");
  t.field("isOnce", &C::isOnce, "one-shot guard");
  t.method("Fired", &C::Fired);
}

ENGINE_COMPONENT(CannonController)

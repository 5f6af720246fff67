/*
 * Reacts once to a "ragdoll" collider entering the mixer. The entry switches the magnet on and the
 * drag object off, plays the shake, hides the finger icon and schedules Delay. Delay then switches
 * the magnet off and starts the fade to red.
 */
#include "hazards/machines/mixer_controller.h"

#include "flow/game_manager.h"
#include "hazards/colour/colour_hazard.h"
#include "platform/ui/rect_transform.h"
#include "toys/magnet_force.h"

void MixerController::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag("ragdoll") || isOnce) return;
  // Set before anything else: a ragdoll's further colliders can enter too, and each would
  // otherwise schedule another Delay.
  isOnce = true;
  if (magnetForce) magnetForce->setEnabled(true);
  if (forcePoint) forcePoint->setActive(false);
  if (mixerVibrate) mixerVibrate->play();
  if (GameManager* gm = GameManager::Instance(); gm && gm->fingerIcon) gm->fingerIcon->gameObject().setActive(false);
  invoke("Delay", kPullTime);
}

void MixerController::Delay() {
  if (magnetForce) magnetForce->setEnabled(false);
  if (ragdollRenderer) {
    // One routine per material lets them fade side by side, each from the colour it has at this
    // moment.
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  cancelInvoke("Delay");
}

// The parameters are taken by value because the routine outlives the loop that starts it; the
// shared pointer keeps the material alive until the fade ends.
engine::Routine MixerController::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                               engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, kFadeStep);
}

// Forwards to the ragdoll breaker's implementation, so both components blend colours alike.
void MixerController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                              const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

void MixerController::Register(engine::TypeBuilder<MixerController>& t) {
  using C = MixerController;
  t.field("isOnce", &C::isOnce, "one-shot guard");
  t.field("magnetForce", &C::magnetForce, "the force field that pulls the character into the mixer");
  t.field("player", &C::player, "the character object");
  t.field("blade", &C::blade, "not read; kept because scene data names it");
  t.field("mixerVibrate", &C::mixerVibrate, "tween that shakes the mixer");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's renderer whose materials fade");
  t.field("forcePoint", &C::forcePoint, "the object that carries the drag controller, switched off");
  t.method("Delay", &C::Delay);
}

ENGINE_COMPONENT(MixerController)

/*
 * Moves the character through the machine in two stages. OnTriggerEnter does the immediate work:
 * magnet, reparenting into the drum, first tweens and fades. AfterDelay then runs the timed part,
 * undoing the magnet and the parenting in turn before it hands over to the fan. Both stages reach
 * the tweens by fixed index through anim(), which gives null for a missing or empty entry, so a
 * short list skips those steps.
 */
#include "hazards/colour/washing_machine_controller.h"

#include "hazards/colour/colour_hazard.h"

void WashingMachineController::OnTriggerEnter(engine::Collider& other) {
  // Compares the object itself, not a tag, and leaves when player is empty, so the code below can
  // use player without another test.
  if (isOnce || !player || &other.gameObject() != player.get()) return;
  isOnce = true;
  if (magnetForce) magnetForce->setActive(true);
  // Climbs three levels, because the object to move is the great-grandparent of player: in root >
  // a > b > player it is root. With fewer levels carried ends up null and nothing is reparented.
  engine::Transform* carried = player->transform().parent();
  if (carried) carried = carried->parent();
  if (carried) carried = carried->parent();
  if (carried && machineInterior) carried->setParent(&machineInterior->transform(), true);
  if (engine::Tween* t = anim(0)) t->play();
  if (engine::Tween* t = anim(2)) t->play();
  if (ragdollRenderer) {
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(AfterDelay(), "AfterDelay");
}

engine::Routine WashingMachineController::IeChangeColor(std::shared_ptr<engine::Material> material,
                                                        engine::Color firstColor, engine::Color secondColor) {
  // Uses this class's own step of 0.005 instead of the shared kColourFadeStep, so changing it
  // leaves the other hazards alone.
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, kFadeStep);
}

void WashingMachineController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                       const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

// Counted from contact, the spin starts at 0.2 seconds, ends at 3.2 and the character is released
// at 3.4. The spin tween is looked up once and held across the wait, so the tween that was played
// is the one killed.
engine::Routine WashingMachineController::AfterDelay() {
  co_await engine::WaitForSeconds(kSpinStart);
  engine::Ref<engine::Tween> spin = machineInterior ? machineInterior->getComponent<engine::Tween>() : nullptr;
  if (spin) spin->play();
  co_await engine::WaitForSeconds(kSpinTime);
  if (spin) spin->kill();
  if (engine::Tween* t = anim(2)) t->kill();
  if (magnetForce) magnetForce->setActive(false);
  if (engine::Tween* t = anim(0)) t->gameObject().setActive(false);
  if (engine::Tween* t = anim(1)) {
    // The object is activated before its tween is played, and only after the object of tween 0 has
    // been hidden.
    t->gameObject().setActive(true);
    t->play();
  }
  co_await engine::WaitForSeconds(kRelease);
  // Releases whatever is the drum's child at index 0, so the order of the drum's children matters.
  // The count is tested first because the drum may have no child.
  if (machineInterior && machineInterior->transform().childCount() > 0) {
    machineInterior->transform().child(0)->setParent(nullptr, true);
  }
  if (fanTrigger) fanTrigger->setActive(true);
  co_await engine::NextFrame{};
}

void WashingMachineController::Register(engine::TypeBuilder<WashingMachineController>& t) {
  using C = WashingMachineController;
  t.field("dotweenAnims", &C::dotweenAnims, "tweens of the machine; 0 and 2 play at contact, 1 after the spin");
  t.field("player", &C::player, "the object whose arrival starts the machine");
  t.field("machineInterior", &C::machineInterior, "the drum: the character is parented to it and it spins");
  t.field("ragdollRenderer", &C::ragdollRenderer,
          "the character's visible mesh whose materials fade towards red; empty: no fade");
  t.field("magnetForce", &C::magnetForce, "the pull into the drum, active during the spin");
  t.field("fanTrigger", &C::fanTrigger, "activated after the spin: what carries the level on");
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid arrival");
  t.routine("AfterDelay", &C::AfterDelay);
}

ENGINE_COMPONENT(WashingMachineController)

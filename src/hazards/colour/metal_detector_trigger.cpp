/*
 * Turns the first contact with a collider tagged "ragdoll" into a timed sequence. The animation
 * and the fades start at once, while BreakRagdoll works through its own waits beside them: belt
 * off, swap, break. The parts it explodes are those that Awake stored, and isOnce keeps the whole
 * sequence from starting twice.
 */
#include "hazards/colour/metal_detector_trigger.h"

#include "hazards/colour/colour_hazard.h"

// The null third argument means that no bodies are collected; this hazard breaks the character
// without pushing it.
void MetalDetectorTrigger::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, nullptr); }

void MetalDetectorTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("ragdoll") || isOnce) return;
  isOnce = true;
  if (player) player->play("Dying");
  if (ragdollRenderer) {
    // One routine per material, each starting from that material's own colour, so differently
    // coloured materials all head for the same red.
    for (const auto& m : ragdollRenderer->materials())
      startRoutine(IeChangeColor(m, m->color, hazards::kRed), "IeChangeColor");
  }
  startRoutine(BreakRagdoll(), "BreakRagdoll");
}

engine::Routine MetalDetectorTrigger::IeChangeColor(std::shared_ptr<engine::Material> material,
                                                    engine::Color firstColor, engine::Color secondColor) {
  co_await hazards::colourFade(std::move(material), firstColor, secondColor, hazards::kColourFadeStep);
}

void MetalDetectorTrigger::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                   const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

engine::Routine MetalDetectorTrigger::BreakRagdoll() {
  // Game time, like every hazard wait: a paused game (the settings window) keeps the doll whole.
  co_await engine::WaitForSeconds(kBeltStopWait);
  if (textureOffsetController) textureOffsetController->setEnabled(false);
  // The waits add up: the belt stops 0.5 seconds after contact and the swap comes at 0.5 + 1.0 =
  // 1.5 seconds.
  co_await engine::WaitForSeconds(kSwapWait);
  hazards::puppetSwap(puppetMaster.get(), nullptr);
  // The swap must come before the break, and this wait keeps the two apart until the end of the
  // frame.
  co_await engine::WaitForEndOfFrame{};
  // The empty body list and the false flag match Awake: each part explodes and no force is
  // applied.
  hazards::breakParts(headCollisionBreak, {}, false, 0.0f);
  co_await engine::NextFrame{};
}

void MetalDetectorTrigger::Register(engine::TypeBuilder<MetalDetectorTrigger>& t) {
  using C = MetalDetectorTrigger;
  t.field("textureOffsetController", &C::textureOffsetController, "the scrolling texture disabled by the break");
  t.field("player", &C::player, "state machine of the animated character, which plays \"Dying\"");
  t.field("puppetMaster", &C::puppetMaster, "the physical character, activated by the swap");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's visible mesh whose materials fade to red");
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid contact");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(MetalDetectorTrigger)

/*
 * Chains hit, fade, swap and break, each step started by the one before it. OnCollisionEnter
 * starts one fade routine per material, and the first fade to finish starts BreakRagdoll. The
 * fades share breakStarted_, which keeps the later ones from starting the break again. The break
 * works on the lists that Awake filled.
 */
#include "hazards/colour/scientist_controller.h"

#include "hazards/colour/colour_hazard.h"
#include "platform/physics/physics.h"

void ScientistController::Awake() { hazards::collectParts(puppetMaster.get(), headCollisionBreak, &rigidbodies); }

void ScientistController::OnCollisionEnter(const engine::Collision& collision) {
  // The collision may carry no object, so the pointer is tested before its tag is read.
  if (isOnce || !collision.gameObject || !collision.gameObject->compareTag("breaker")) return;
  isOnce = true;
  // The swap and the break are reached through a fade, so without a renderer the hit only sets
  // isOnce and later hits are ignored.
  if (!ragdollRenderer) return;
  for (const auto& m : ragdollRenderer->materials())
    startRoutine(IeChangeColor(m, m->color, chooseColor), "IeChangeColor");
}

engine::Routine ScientistController::IeChangeColor(std::shared_ptr<engine::Material> material, engine::Color firstColor,
                                                   engine::Color secondColor) {
  float elapsedTime = 0.0f;
  float percent = 0.0f;
  // The loop ends by time but the colour advances by frame. With the defaults at 60 frames a
  // second it runs about 120 times; percent reaches 1 after 50 steps of 0.02, and the clamp in the
  // shared colour function holds secondColor for the rest.
  while (elapsedTime < timeDuration) {
    ChangeBaseColorOverTime(*material, firstColor, secondColor, percent);
    percent += changeColEachCycle;
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
  }
  // Every material's routine makes these three calls; the repeats only set the same states again.
  if (puppetMaster) puppetMaster->setActive(true);
  if (player) player->setActive(true);
  if (dummyRagdoll) dummyRagdoll->setActive(false);
  // Every material's fade ends in the same frame; the first to end breaks the character, so
  // each part breaks and pushes the bodies once.
  if (!breakStarted_) {
    breakStarted_ = true;
    startRoutine(BreakRagdoll(), "BreakRagdoll");
  }
  co_await engine::NextFrame{};
}

void ScientistController::ChangeBaseColorOverTime(engine::Material& material, const engine::Color& firstColor,
                                                  const engine::Color& secondColor, float percent) {
  BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(material, firstColor, secondColor, percent);
}

// The first wait places the break after the activation made by the fade routine. The second puts
// another end of frame between the break and the removal of the scientist's body.
engine::Routine ScientistController::BreakRagdoll() {
  co_await engine::WaitForEndOfFrame{};
  // The push is always requested here, so applyForce alone sets its strength; at its default of 0
  // the explosion force has no magnitude.
  hazards::breakParts(headCollisionBreak, rigidbodies, true, applyForce);
  co_await engine::WaitForEndOfFrame{};
  if (puppetMasterScientist) puppetMasterScientist->setActive(false);
  co_await engine::NextFrame{};
}

void ScientistController::Register(engine::TypeBuilder<ScientistController>& t) {
  using C = ScientistController;
  t.field("isOnce", &C::isOnce, "one-shot guard, set by the first valid hit");
  t.field("player", &C::player, "the character object activated when the fade ends");
  t.field("puppetMaster", &C::puppetMaster, "the physical character, activated when the fade ends");
  t.field("puppetMasterScientist", &C::puppetMasterScientist,
          "the scientist's own physical character, deactivated by the break");
  t.field("dummyRagdoll", &C::dummyRagdoll, "the animated double, deactivated when the fade ends");
  t.field("ragdollRenderer", &C::ragdollRenderer, "the character's visible mesh whose materials fade");
  t.field("chooseColor", &C::chooseColor, "the colour the character fades to");
  t.field("timeDuration", &C::timeDuration, "length of the fade, seconds");
  t.field("changeColEachCycle", &C::changeColEachCycle, "share of the fade added each frame");
  t.field("applyForce", &C::applyForce, "magnitude of the outward push after each body part is broken");
  t.routine("BreakRagdoll", &C::BreakRagdoll);
}

ENGINE_COMPONENT(ScientistController)

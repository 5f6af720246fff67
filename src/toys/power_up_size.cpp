/*
 * A one-shot trigger: the first collider to enter, whatever it is, switches both object lists and
 * starts a routine that moves masterScale from 1 towards scalingAmount, one step per frame. If
 * scalingAmount is below 1, the routine ends by setting off the bomb found in Start.
 */
#include "toys/power_up_size.h"

// The field bomb hides the type of the same name, so the type must be written as class bomb.
void powerUpSize::Start() { bomb = getComponent<class bomb>(); }

void powerUpSize::OnTriggerEnter(engine::Collider&) {
  if (isentered) return;
  isentered = true;
  for (const auto& g : turnOnObject) {
    if (g) g->setActive(true);
  }
  for (const auto& g : turnOffObject) {
    if (g) g->setActive(false);
  }
  startRoutine(IncreaseScale(), "IncreaseScale");
}

engine::Routine powerUpSize::IncreaseScale() {
  for (float t = 0.0f; t <= durationOfIncease; t += engine::Time::deltaTime()) {
    // A zero duration still enters the loop at t = 0; r is then 1, which gives the full size at
    // once and avoids 0 / 0.
    const float r = durationOfIncease > 0.0f ? glm::clamp(t / durationOfIncease, 0.0f, 1.0f) : 1.0f;
    // Linear from 1: with scalingAmount 10, r = 0.5 gives 9 * 0.5 + 1 = 5.5.
    if (puppetScaling) puppetScaling->masterScale = (scalingAmount - 1.0f) * r + 1.0f;
    co_await engine::NextFrame{};
  }
  // A negative duration never enters the loop, so the final size is set here.
  if (durationOfIncease < 0.0f && puppetScaling) puppetScaling->masterScale = scalingAmount;
  if (scalingAmount < 1.0f && bomb) bomb->blast();
}

void powerUpSize::Register(engine::TypeBuilder<powerUpSize>& t) {
  using C = powerUpSize;
  t.field("scalingAmount", &C::scalingAmount, "final size factor of the character");
  t.field("durationOfIncease", &C::durationOfIncease, "time the change of size takes, seconds");
  t.field("turnOnObject", &C::turnOnObject, "objects switched on at pick-up");
  t.field("turnOffObject", &C::turnOffObject, "objects switched off at pick-up");
  t.field("puppetScaling", &C::puppetScaling, "the scaler whose masterScale sizes the whole character");
  t.field("bomb", &C::bomb, "the bomb on the same object, found at start; may be absent");
  t.field("isentered", &C::isentered, "one-shot guard");
  t.routine("IncreaseScale", &C::IncreaseScale);
}

ENGINE_COMPONENT(powerUpSize)

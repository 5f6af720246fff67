/*
 * Acts as a configurable hazard: one contact with a "breaker" starts up to five routines, each
 * switched by its own flag and held back by its own delay. The routines do not wait for one
 * another, so their delays, not the order in which they start, decide what the player sees first.
 * Awake prepares the lists for the break, and the colour routine starts a further fade for each
 * material. The static colour function at the centre of the fade is also called by other hazards.
 */
#include "hazards/contact/break_ragdoll_with_time_force_and_change_color.h"

#include "flow/game_manager.h"
#include "hazards/contact/break_parts.h"
#include "platform/ui/rect_transform.h"

namespace {
// The colour fade's step per frame and its length in seconds of frame time.
constexpr float kFadeStep = 0.02f;
constexpr float kFadeTime = 2.0f;
}  // namespace

void BreakRagdollWithTimeForceAndChangeColor::Awake() {
  // Without a character both lists stay empty, and a later break runs through without doing
  // anything.
  if (!puppetMaster) return;
  for (class headCollisionBreak* h : puppetMaster->getComponentsInChildren<class headCollisionBreak>(true)) {
    headCollisionBreak.emplace_back(h);
  }
  for (engine::Rigidbody* rb : puppetMaster->getComponentsInChildren<engine::Rigidbody>(true))
    rigidbodies.emplace_back(rb);
}

void BreakRagdollWithTimeForceAndChangeColor::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  // Set before any routine starts, so further contacts are ignored even while the delays are still
  // running.
  isOnce = true;
  if (ragdollRenderer && isShouldColorChange) startRoutine(DelayToStartColorChange(), "DelayToStartColorChange");
  if (isShouldBreak) startRoutine(BreakRagdoll(), "BreakRagdoll");
  if (shouldPlayDyingAnimation) startRoutine(DelayToPlayDieAnimation(), "DelayToPlayDieAnimation");
  if (shouldControllerOff) startRoutine(ControlsOffWithDelay(), "ControlsOffWithDelay");
  if (shouldObjectOn) startRoutine(ObjectsOnWithDelay(), "ObjectsOnWithDelay");
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::DelayToStartColorChange() {
  co_await engine::WaitForSeconds(startDelayToChangeColor);
  // Tested again because the renderer may have gone during the wait, and because this routine is
  // also registered by name and so need not have come through OnTriggerEnter.
  if (!ragdollRenderer) co_return;
  // Each material fades from its own colour; the fades run on this hazard whoever started us.
  for (const std::shared_ptr<engine::Material>& m : ragdollRenderer->materials()) {
    // The starting colour is read after the delay, so a change made to the material during the
    // wait is where the fade begins.
    startRoutine(IeChangeColor(m, m->color, chooseColor), "IeChangeColor");
  }
}

// The material is held by shared pointer and the colours by value, so the routine keeps its own
// copies across frames and does not depend on the caller's variables.
engine::Routine BreakRagdollWithTimeForceAndChangeColor::IeChangeColor(std::shared_ptr<engine::Material> material,
                                                                       engine::Color firstColor,
                                                                       engine::Color secondColor) {
  float elapsedTime = 0.0f;
  float percent = 0.0f;
  const float timeReq = kFadeTime;
  // The body runs before the time is tested, so the colour is written at least once. The first
  // pass has percent 0 and writes firstColor itself.
  do {
    ChangeBaseColorOverTime(*material, firstColor, secondColor, percent);
    percent += kFadeStep;
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
  } while (elapsedTime < timeReq);
  co_await engine::NextFrame{};
}

// Mixes from the two fixed end colours each time, not from the material's present colour, so
// rounding does not build up in the material. A channel going from 0.8 to 0.0 is 0.6 at percent
// 0.25.
void BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(engine::Material& material,
                                                                      const engine::Color& firstColor,
                                                                      const engine::Color& secondColor, float percent) {
  // The clamp matters because callers keep adding to percent after it passes 1; at 1.5 the result
  // is still secondColor.
  material.color = engine::Color::lerp(firstColor, secondColor, engine::clamp01(percent));
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::BreakRagdoll() {
  co_await engine::WaitForSeconds(breakAfterTime);
  // The parts break in list order and each is followed by its own round of pushes, centred on that
  // part: 2 parts and 3 bodies make 6 pushes.
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
  co_await engine::NextFrame{};
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::DelayToPlayDieAnimation() {
  co_await engine::WaitForSeconds(startDelayToDie);
  // The animator is tested after the wait, when it is used, so an empty one only skips the
  // animation.
  if (player) player->play("Dying");
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::ControlsOffWithDelay() {
  co_await engine::WaitForSeconds(delayToOffControls);
  if (hand) hand->setActive(false);
  // The manager is tested before its icon is read. The hand above is handled separately, so either
  // can be missing without keeping the other on screen.
  if (GameManager::instance && GameManager::instance->fingerIcon) {
    GameManager::instance->fingerIcon->gameObject().setActive(false);
  }
  co_await engine::NextFrame{};
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::ObjectsOnWithDelay() {
  co_await engine::WaitForSeconds(delayForOnObj);
  // All objects are switched on in one pass after a single wait; empty entries are skipped.
  for (const auto& o : objects) {
    if (o) o->setActive(true);
  }
}

// The part and body lists are not registered, because Awake fills them from puppetMaster. Each
// delay field has an effect only when the flag for its routine is set, or when that routine is
// started in another way.
void BreakRagdollWithTimeForceAndChangeColor::Register(
    engine::TypeBuilder<BreakRagdollWithTimeForceAndChangeColor>& t) {
  using C = BreakRagdollWithTimeForceAndChangeColor;
  t.field("isShouldBreak", &C::isShouldBreak, "run the break routine on contact");
  t.field("breakAfterTime", &C::breakAfterTime, "wait before the character is broken, seconds");
  t.field("isShouldColorChange", &C::isShouldColorChange, "run the colour change on contact");
  t.field("startDelayToChangeColor", &C::startDelayToChangeColor, "wait before the colour fades start, seconds");
  t.field("chooseColor", &C::chooseColor, "target colour of every fade");
  t.field("puppetMaster", &C::puppetMaster,
          "the character's object holding the active-ragdoll controller, searched for body parts and bodies");
  t.field("ragdollRenderer", &C::ragdollRenderer,
          "the character's visible mesh whose materials fade; empty: no colour change");
  t.field("isOnce", &C::isOnce, "one-shot guard; false at start");
  t.field("isApplyForce", &C::isApplyForce, "push the bodies outwards after each body part is broken");
  t.field("applyForce", &C::applyForce, "magnitude of each outward push (an explosion force)");
  t.field("shouldPlayDyingAnimation", &C::shouldPlayDyingAnimation, "play the dying animation");
  t.field("startDelayToDie", &C::startDelayToDie, "wait before the dying animation, seconds");
  t.field("player", &C::player, "the state machine of the character's animated body");
  t.field("shouldControllerOff", &C::shouldControllerOff, "take the drag visuals away");
  t.field("delayToOffControls", &C::delayToOffControls, "wait before the drag visuals are taken away, seconds");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.field("shouldObjectOn", &C::shouldObjectOn, "activate objects");
  t.field("delayForOnObj", &C::delayForOnObj, "wait before activating them, seconds");
  t.field("objects", &C::objects, "objects activated together (effects, props)");
  t.routine("DelayToStartColorChange", &C::DelayToStartColorChange);
  t.routine("BreakRagdoll", &C::BreakRagdoll);
  t.routine("DelayToPlayDieAnimation", &C::DelayToPlayDieAnimation);
  t.routine("ControlsOffWithDelay", &C::ControlsOffWithDelay);
  t.routine("ObjectsOnWithDelay", &C::ObjectsOnWithDelay);
}

ENGINE_COMPONENT(BreakRagdollWithTimeForceAndChangeColor)

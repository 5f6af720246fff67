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
  if (!puppetMaster) return;
  for (class headCollisionBreak* h : puppetMaster->getComponentsInChildren<class headCollisionBreak>(true)) {
    headCollisionBreak.emplace_back(h);
  }
  for (engine::Rigidbody* rb : puppetMaster->getComponentsInChildren<engine::Rigidbody>(true)) rigidbodies.emplace_back(rb);
}

void BreakRagdollWithTimeForceAndChangeColor::OnTriggerEnter(engine::Collider& other) {
  if (!other.compareTag("breaker") || isOnce) return;
  isOnce = true;
  if (ragdollRenderer && isShouldColorChange) startRoutine(DelayToStartColorChange(), "DelayToStartColorChange");
  if (isShouldBreak) startRoutine(BreakRagdoll(), "BreakRagdoll");
  if (shouldPlayDyingAnimation) startRoutine(DelayToPlayDieAnimation(), "DelayToPlayDieAnimation");
  if (shouldControllerOff) startRoutine(ControlsOffWithDelay(), "ControlsOffWithDelay");
  if (shouldObjectOn) startRoutine(ObjectsOnWithDelay(), "ObjectsOnWithDelay");
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::DelayToStartColorChange() {
  co_await engine::WaitForSeconds(startDelayToChangeColor);
  if (!ragdollRenderer) co_return;
  // Each material fades from its own colour; the fades run on this hazard whoever started us.
  for (const std::shared_ptr<engine::Material>& m : ragdollRenderer->materials()) {
    startRoutine(IeChangeColor(m, m->color, chooseColor), "IeChangeColor");
  }
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::IeChangeColor(std::shared_ptr<engine::Material> material,
                                                                       engine::Color firstColor,
                                                                       engine::Color secondColor) {
  float elapsedTime = 0.0f;
  float percent = 0.0f;
  const float timeReq = kFadeTime;
  do {
    ChangeBaseColorOverTime(*material, firstColor, secondColor, percent);
    percent += kFadeStep;
    elapsedTime += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
  } while (elapsedTime < timeReq);
  co_await engine::NextFrame{};
}

void BreakRagdollWithTimeForceAndChangeColor::ChangeBaseColorOverTime(engine::Material& material,
                                                                      const engine::Color& firstColor,
                                                                      const engine::Color& secondColor, float percent) {
  material.color = engine::Color::lerp(firstColor, secondColor, engine::clamp01(percent));
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::BreakRagdoll() {
  co_await engine::WaitForSeconds(breakAfterTime);
  hazards::breakParts(headCollisionBreak, rigidbodies, isApplyForce, applyForce);
  co_await engine::NextFrame{};
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::DelayToPlayDieAnimation() {
  co_await engine::WaitForSeconds(startDelayToDie);
  if (player) player->play("Dying");
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::ControlsOffWithDelay() {
  co_await engine::WaitForSeconds(delayToOffControls);
  if (hand) hand->setActive(false);
  if (GameManager::instance && GameManager::instance->fingerIcon) {
    GameManager::instance->fingerIcon->gameObject().setActive(false);
  }
  co_await engine::NextFrame{};
}

engine::Routine BreakRagdollWithTimeForceAndChangeColor::ObjectsOnWithDelay() {
  co_await engine::WaitForSeconds(delayForOnObj);
  for (const auto& o : objects) {
    if (o) o->setActive(true);
  }
}

void BreakRagdollWithTimeForceAndChangeColor::Register(engine::TypeBuilder<BreakRagdollWithTimeForceAndChangeColor>& t) {
  using C = BreakRagdollWithTimeForceAndChangeColor;
  t.field("isShouldBreak", &C::isShouldBreak);
  t.field("breakAfterTime", &C::breakAfterTime);
  t.field("isShouldColorChange", &C::isShouldColorChange);
  t.field("startDelayToChangeColor", &C::startDelayToChangeColor);
  t.field("chooseColor", &C::chooseColor);
  t.field("puppetMaster", &C::puppetMaster);
  t.field("ragdollRenderer", &C::ragdollRenderer);
  t.field("isOnce", &C::isOnce);
  t.field("isApplyForce", &C::isApplyForce);
  t.field("applyForce", &C::applyForce);
  t.field("shouldPlayDyingAnimation", &C::shouldPlayDyingAnimation);
  t.field("startDelayToDie", &C::startDelayToDie);
  t.field("player", &C::player);
  t.field("shouldControllerOff", &C::shouldControllerOff);
  t.field("delayToOffControls", &C::delayToOffControls);
  t.field("hand", &C::hand);
  t.field("shouldObjectOn", &C::shouldObjectOn);
  t.field("delayForOnObj", &C::delayForOnObj);
  t.field("objects", &C::objects);
  t.routine("DelayToStartColorChange", &C::DelayToStartColorChange);
  t.routine("BreakRagdoll", &C::BreakRagdoll);
  t.routine("DelayToPlayDieAnimation", &C::DelayToPlayDieAnimation);
  t.routine("ControlsOffWithDelay", &C::ControlsOffWithDelay);
  t.routine("ObjectsOnWithDelay", &C::ObjectsOnWithDelay);
}

ENGINE_COMPONENT(BreakRagdollWithTimeForceAndChangeColor)

/*
 * Runs a knife move in two stages after a single tap. The tap plays the dummy clip, kills the idle
 * tweens and starts a routine; after a second the routine records both end positions and sets
 * isMoving. From then on Update moves objectA each frame until the time is used up.
 */
#include "hazards/machines/knife_controller.h"

void KnifeController::OnMouseDown() {
  if (isOnce) return;
  isOnce = true;
  if (knifesDummyAni) knifesDummyAni->play();
  // The knife's own object is turned below, so keep it before its tween is discarded.
  engine::GameObject* knife = knifeOrignalAni ? &knifeOrignalAni->gameObject() : nullptr;
  // Both tweens end before the move starts, so they do not go on animating their objects against
  // the positions Update writes.
  if (boardDTAni) boardDTAni->kill();
  if (knifeOrignalAni) knifeOrignalAni->kill();
  knifeObject_ = knife;
  startRoutine(StartMove(), "StartMove");
}

engine::Routine KnifeController::StartMove() {
  co_await engine::WaitForSeconds(1.0);
  if (objectA && objectB) {
    // The ends are read after the wait, so any movement during that second counts; later movement
    // of objectB does not change the target.
    startPosition = objectA->transform().position();
    targetPosition = objectB->transform().position();
    if (knifeObject_) knifeObject_->transform().lookAt((aimPoint ? aimPoint : objectB)->transform().position());
    elapsedTime = 0.0f;
    isMoving = true;
  } else {
    engine::log::error("ObjectA or ObjectB is not assigned.");
  }
  co_await engine::NextFrame{};
}

void KnifeController::Update() {
  if (!isMoving || !objectA) return;
  elapsedTime += engine::Time::deltaTime();
  // A zero or negative moveDuration gives 1 at once, which avoids the division and lands objectA
  // on the first Update.
  const float r = moveDuration > 0.0f ? elapsedTime / moveDuration : 1.0f;
  // The clamp stops an overshoot: 1.02 s into a 1 s move gives r = 1.02, yet objectA is set
  // exactly on the target.
  objectA->transform().setPosition(startPosition + (targetPosition - startPosition) * glm::clamp(r, 0.0f, 1.0f));
  if (r >= 1.0f) isMoving = false;
}

void KnifeController::Register(engine::TypeBuilder<KnifeController>& t) {
  using C = KnifeController;
  t.field("isOnce", &C::isOnce, "one-shot guard");
  t.field("boardDTAni", &C::boardDTAni, "tween of the board, killed at the tap");
  t.field("knifeOrignalAni", &C::knifeOrignalAni, "tween of the knife, killed at the tap");
  t.field("knifesDummyAni", &C::knifesDummyAni, "clip player of the dummy knives, played at the tap");
  t.field("objectA", &C::objectA, "the object moved, from where it stands to objectB");
  t.field("objectB", &C::objectB, "where objectA moves to");
  t.field("aimPoint", &C::aimPoint, "what the knife turns to face, placed by the level; empty: objectB");
  t.field("moveDuration", &C::moveDuration, "length of the knife's move, seconds");
  t.field("elapsedTime", &C::elapsedTime, "time into the move, seconds");
  t.field("startPosition", &C::startPosition, "objectA's position when the move starts, metres");
  t.field("targetPosition", &C::targetPosition, "objectB's position when the move starts, metres");
  t.field("isMoving", &C::isMoving, "set while the knife moves");
  t.routine("StartMove", &C::StartMove);
}

ENGINE_COMPONENT(KnifeController)

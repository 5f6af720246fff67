#include "hazards/joint_break/golf_controller.h"

#include "hazards/joint_break/joint_break.h"

void GolfController::OnJointBreak(float) {
  hazards::hideHand(hand.get());
  if (golfCar) golfCar->play("GolfCarMove");
  // One clean-up per level, however many of the cart's joints give.
  if (fired_) return;
  fired_ = true;
  startRoutine(OnPlayerDestroy(), "OnPlayerDestroy");
}

engine::Routine GolfController::OnPlayerDestroy() {
  // Game time, like every hazard's wait: a paused game holds the level as it is.
  co_await engine::WaitForSeconds(kDisableWait);
  // The first entry stays.
  for (size_t i = 1; i <= 2 && i < objectsToDisable.size(); ++i) {
    if (objectsToDisable[i]) objectsToDisable[i]->setActive(false);
  }
}

void GolfController::Register(engine::TypeBuilder<GolfController>& t) {
  using C = GolfController;
  t.field("golfCar", &C::golfCar, "state machine of the cart; plays \"GolfCarMove\" when the tether snaps");
  t.field("player", &C::player, "the character's state machine (kept for the level data; not played)");
  t.field("objectsToDisable", &C::objectsToDisable,
          "entries 1 and 2 are deactivated 3 s after the snap; entry 0 stays");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.routine("OnPlayerDestroy", &C::OnPlayerDestroy);
}

ENGINE_COMPONENT(GolfController)

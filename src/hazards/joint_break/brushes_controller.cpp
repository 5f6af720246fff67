#include "hazards/joint_break/brushes_controller.h"

#include "hazards/joint_break/joint_break.h"

void BrushesController::OnJointBreak(float) { startRoutine(BrushBreak(), "BrushBreak"); }

engine::Routine BrushesController::BrushBreak() {
  // By the frame's end the broken joint is on its way out.
  co_await engine::WaitForEndOfFrame{};
  // A joint gone whose brush has played already is not the one that broke now.
  if (hazards::jointGone(brushRight) && !rightPlayed_) {
    rightPlayed_ = true;
    hazards::hideHand(hand.get());
    if (breakRightBrush) breakRightBrush->play();
  } else if (hazards::jointGone(brushLeft) && !leftPlayed_) {
    leftPlayed_ = true;
    hazards::hideHand(hand.get());
    if (breakLeftBrush) breakLeftBrush->play();
  }
}

void BrushesController::Register(engine::TypeBuilder<BrushesController>& t) {
  using C = BrushesController;
  t.field("brushRight", &C::brushRight, "the joint that holds the right brush");
  t.field("brushLeft", &C::brushLeft, "the joint that holds the left brush");
  t.field("breakRightBrush", &C::breakRightBrush, "tween of the right brush, played when its joint gives");
  t.field("breakLeftBrush", &C::breakLeftBrush, "tween of the left brush, played when its joint gives");
  t.field("hand", &C::hand, "the level's hand object, deactivated with the finger icon");
  t.routine("BrushBreak", &C::BrushBreak);
}

ENGINE_COMPONENT(BrushesController)

/*
 * Hides a tutorial hint in two ways: a touch switches off this component's own object and stores
 * nothing, while completion stores 1 and switches off the object that hint() picks. Start reads
 * the stored value back, so a completed tutorial is hidden again on load.
 */
#include "flow/tutorial_controller.h"

#include "platform/input/input.h"
#include "platform/storage/player_prefs.h"

void TutorialController::Start() {
  if (tutorialState() == 1) hint().setActive(false);
}

void TutorialController::Update() {
  if (engine::Input::GetMouseButtonDown(0)) gameObject().setActive(false);
}

void TutorialController::complete_Tutorial() {
  // Remembered, so that a finished tutorial stays hidden on later launches too.
  setTutorialState(1);
  hint().setActive(false);
}

int TutorialController::tutorialState() const {
  return tutorialKey.empty() ? 0 : engine::PlayerPrefs::GetInt(tutorialKey, 0);
}

void TutorialController::setTutorialState(int state) const {
  if (!tutorialKey.empty()) engine::PlayerPrefs::SetInt(tutorialKey, state);
}

// The parent is preferred, so that whatever sits beside this object under it disappears too; a
// root object stands in for itself.
engine::GameObject& TutorialController::hint() const {
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}

void TutorialController::Register(engine::TypeBuilder<TutorialController>& t) {
  t.field("tutorialKey", &TutorialController::tutorialKey,
          "store key of the tutorial's state (1: complete); empty: never stored");
  t.method("complete_Tutorial", &TutorialController::complete_Tutorial);
}

ENGINE_COMPONENT(TutorialController)

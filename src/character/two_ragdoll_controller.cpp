/*
 * Checks two character markers every frame and signals the win once both are set. A one-shot guard
 * stops further signals until the component is disabled, which clears it.
 */
#include "character/two_ragdoll_controller.h"

#include "flow/game_manager.h"

void TwoRagdollController::Update() {
  if (callOnlyOne || !ragdollref1 || !ragdollref2) return;
  if (!ragdollref1->isbreakerOnly || !ragdollref2->isbreakerOnly) return;
  engine::log::info("update call");
  // The guard closes before the manager is looked up, so a frame without a game manager uses up
  // the signal too.
  callOnlyOne = true;
  // A broken part reports the win only in one-doll levels, so the second break wins here.
  if (GameManager* gm = GameManager::instance.get()) gm->Win();
}

void TwoRagdollController::Register(engine::TypeBuilder<TwoRagdollController>& t) {
  t.field("ragdollref1", &TwoRagdollController::ragdollref1, "marker of the first character of a two-character level");
  t.field("ragdollref2", &TwoRagdollController::ragdollref2, "marker of the second character of a two-character level");
  t.field("callOnlyOne", &TwoRagdollController::callOnlyOne, "one-shot guard");
}

ENGINE_COMPONENT(TwoRagdollController)

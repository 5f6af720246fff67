/*
 * Enables the assigned game manager when its registered method is called, and does nothing when
 * none is assigned.
 */
#include "flow/enable_gp.h"

#include "flow/game_manager.h"

void EnableGP::EnableGM() {
  if (GM) GM->setEnabled(true);
}

void EnableGP::Register(engine::TypeBuilder<EnableGP>& t) {
  t.field("GM", &EnableGP::GM, "the game manager enabled by EnableGM");
  t.method("EnableGM", &EnableGP::EnableGM);
}

ENGINE_COMPONENT(EnableGP)

/*
 * Ties four public fields to the names that scene data uses, so the strings here must stay as they
 * are even if a member is renamed.
 */
#include "services/adscaller_gp.h"

void Adscaller_GP::Register(engine::TypeBuilder<Adscaller_GP>& t) {
  t.field("isMaxAd", &Adscaller_GP::isMaxAd, "not read; kept because scene data names it");
  t.field("isLoading", &Adscaller_GP::isLoading, "not read; kept because scene data names it");
  t.field("isDelay", &Adscaller_GP::isDelay, "not read; kept because scene data names it");
  t.field("delayTime", &Adscaller_GP::delayTime, "not read; kept because scene data names it");
}

ENGINE_COMPONENT(Adscaller_GP)

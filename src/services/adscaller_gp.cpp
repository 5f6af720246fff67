#include "services/adscaller_gp.h"

void Adscaller_GP::Register(engine::TypeBuilder<Adscaller_GP>& t) {
  t.field("isMaxAd", &Adscaller_GP::isMaxAd);
  t.field("isLoading", &Adscaller_GP::isLoading);
  t.field("isDelay", &Adscaller_GP::isDelay);
  t.field("delayTime", &Adscaller_GP::delayTime);
}

ENGINE_COMPONENT(Adscaller_GP)

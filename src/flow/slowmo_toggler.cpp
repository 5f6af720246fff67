/*
 * Writes the global time scale directly, so either setting also replaces a pause at 0.
 */
#include "flow/slowmo_toggler.h"

void SlowmoToggler::Slowmo(bool slowmo) { engine::Time::setTimeScale(slowmo ? 0.25f : 1.0f); }

void SlowmoToggler::Register(engine::TypeBuilder<SlowmoToggler>& t) { t.method("Slowmo", &SlowmoToggler::Slowmo); }

ENGINE_COMPONENT(SlowmoToggler)

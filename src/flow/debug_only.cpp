/*
 * Declares a setting that defaults to off, and deactivates the component's object on waking unless
 * that setting is on.
 */
#include "flow/debug_only.h"

namespace {
// The constant exists only so that its initialiser runs the declaration once during static
// initialisation.
[[maybe_unused]] const bool declared = [] {
  engine::Settings::declare("debug.showDebugAids", false,
                            "show debugging aids in the interface (the advert mediation debugger button)");
  return true;
}();
}  // namespace

bool DebugOnly::debugAidsShown() { return engine::Settings::getBool("debug.showDebugAids"); }

void DebugOnly::Awake() {
  if (!debugAidsShown()) gameObject().setActive(false);
}

void DebugOnly::Register(engine::TypeBuilder<DebugOnly>&) {}

ENGINE_COMPONENT(DebugOnly)

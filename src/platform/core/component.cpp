/*
 * Forwards a component's calls to its object and to the current runtime, which runs the routines
 * and delayed calls. The one piece of state handled here is the enabled switch, whose hooks run
 * only while the object is active in the hierarchy.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/runtime.h"
#include "platform/core/trace.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(const std::string& t) const { return owner_->compareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only the flag changes and no hook runs here.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (on && !enabledCalled_) {
    // Set before the hook, so an OnEnable that disables its own component gets the matching
    // OnDisable at once. The flag keeps the two hooks strictly alternating.
    enabledCalled_ = true;
    if (trace::active())
      TraceEvent("lifecycle").str("hook", "OnEnable").str("component", type_->name).str("object", owner_->name());
    OnEnable();
    Runtime::current().queueStart(*this);
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    if (trace::active())
      TraceEvent("lifecycle").str("hook", "OnDisable").str("component", type_->name).str("object", owner_->name());
    OnDisable();
  }
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
  return Runtime::current().startRoutine(*this, std::move(routine), std::move(name));
}

RoutineHandle Component::startRoutine(const std::string& name) {
  const RoutineInfo* info = type_->routine(name);
  if (!info) {
    log::warning("no routine '" + name + "' on " + type_->name + " of '" + owner_->name() + "'");
    return {};
  }
  // The name is passed along so that stopRoutine(name) can find the routine later.
  return startRoutine(info->start(*this), name);
}

void Component::stopRoutine(const RoutineHandle& handle) {
  // An empty handle, as returned for an unknown routine name, is ignored.
  if (handle.state()) Runtime::current().stopRoutine(handle.state());
}
void Component::stopRoutine(const std::string& name) { Runtime::current().stopRoutines(*this, &name); }
// A null name selects every routine of this component; cancelInvoke() does the same for delayed
// calls.
void Component::stopAllRoutines() { Runtime::current().stopRoutines(*this, nullptr); }

void Component::invoke(const std::string& method, float delay, float repeatRate) {
  Runtime::current().invoke(*this, method, delay, repeatRate);
}
void Component::cancelInvoke(const std::string& method) { Runtime::current().cancelInvoke(*this, &method); }
void Component::cancelInvoke() { Runtime::current().cancelInvoke(*this, nullptr); }
bool Component::isInvoking(const std::string& method) const { return Runtime::current().isInvoking(*this, method); }

}  // namespace engine

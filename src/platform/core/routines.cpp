// The runtime's routines and delayed calls: starting, nesting, resuming at their waits in the
// frame's order, stopping; and methods invoked by name after a game-time delay.
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine {

namespace {
std::string describeOwner(const Component* c) {
  if (!c) return "?";
  return c->type().name + " on '" + c->gameObject().name() + "'";
}
}  // namespace

// --- routines -----------------------------------------------------------------------------------

namespace detail {
// Stamps the state with the current frame, the current physics step and a fresh serial.
// resumeRoutines compares all three, so a wait cannot be satisfied by the moment that made it. For
// the timed kinds `until` is absolute: 0.5 s asked for at game time 2.0 gives 2.5.
void setWait(RoutineState* s, WaitKind kind, double amount) {
  Runtime& rt = Runtime::current();
  const Clock& c = rt.clock();
  s->wait = kind;
  s->frame = c.frameCount;
  s->step = c.fixedStepCount;
  s->serial = rt.nextWaitSerial();
  if (kind == WaitKind::GameSeconds) s->until = c.time + amount;
  if (kind == WaitKind::RealSeconds) s->until = c.realtimeSinceStartup + amount;
}
// The condition is polled once per NextFrame pass, and the routine goes on when its result differs
// from `whileTrue`: with true it waits as long as the condition holds, with false until it holds.
void setCondition(RoutineState* s, std::function<bool()> condition, bool whileTrue) {
  setWait(s, WaitKind::Condition, 0.0);
  s->condition = std::move(condition);
  s->conditionWhile = whileTrue;
}
}  // namespace detail

// The frame held so far is destroyed before the other's is taken over; emptying `other` leaves
// exactly one owner, so no frame is destroyed twice.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// adoptNested already runs the child up to its first wait. If it finished there, or could not be
// adopted, returning false lets the parent continue without suspending. Otherwise the parent
// records what it waits for, and runRoutine enters it in the child's waiters once the parent's
// resume has returned.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineState* ps = parent.promise().state;
  child = Runtime::current().adoptNested(*ps, std::move(routine));
  if (!child || child->done) return false;
  ps->nested = child;
  ps->wait = WaitKind::Routine;
  ps->awaited = child;
  return true;
}

// The target may be empty or already finished: runRoutine checks for that after the suspension and
// resumes the routine at once.
void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* ps = h.promise().state;
  ps->wait = WaitKind::Routine;
  ps->awaited = target;
}

// The routine runs up to its first wait before this returns, so it may already be done when the
// caller gets the handle. An empty routine or an inactive owner yields an empty handle.
RoutineHandle Runtime::startRoutine(Component& owner, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    log::warning("routine '" + name + "' not started: '" + owner.gameObject().name() + "' is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  auto h = routine.release();
  h.promise().state = state.get();
  state->handle = h;
  state->owner = &owner;
  state->name = std::move(name);
  // Listed before it first runs, so that a stopRoutines call made from its own opening code finds
  // it.
  routines_.push_back(state);
  runRoutine(state);
  return RoutineHandle(state);
}

// The child takes its parent's owner and name, so stopping by owner or by name reaches both. It
// gets its own entry in the list and is resumed on its own waits; the parent sleeps until the
// child ends.
std::shared_ptr<RoutineState> Runtime::adoptNested(RoutineState& parent, Routine routine) {
  if (!routine.valid() || !parent.owner) return {};
  auto state = std::make_shared<RoutineState>();
  auto h = routine.release();
  h.promise().state = state.get();
  state->handle = h;
  state->owner = parent.owner;
  state->name = parent.name;
  routines_.push_back(state);
  runRoutine(state);
  return state;
}

// Resumes the coroutine until its next wait or its end. The `running` check matters because game
// code inside the resume can come back here, and a coroutine that is executing must not be resumed
// again.
void Runtime::runRoutine(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->running) return;
  state->running = true;
  // Cleared so that the checks after the resume see only a wait set during it.
  state->wait = WaitKind::None;
  state->handle.resume();
  state->running = false;
  if (state->handle.done() || state->stopRequested) {
    finishRoutine(state);
    return;
  }
  // Waiting on a routine that ended meanwhile (it ran to completion inside this resume).
  if (state->wait == WaitKind::Routine && (!state->awaited || state->awaited->done)) {
    state->awaited.reset();
    runRoutine(state);
  } else if (state->wait == WaitKind::Routine) {
    // Waiters are held weakly: one that is gone by the time this routine ends is simply passed
    // over in finishRoutine.
    state->awaited->waiters.push_back(state);
  }
}

// The single way a routine ends, whether it returned, threw or was stopped. `done` is set first,
// so re-entrant calls return at once. An exception is logged and goes no further, and the waiters
// are resumed in that case too.
void Runtime::finishRoutine(const std::shared_ptr<RoutineState>& state) {
  if (state->done) return;
  state->done = true;
  if (state->error) {
    try {
      std::rethrow_exception(state->error);
    } catch (const std::exception& e) {
      log::error("routine '" + state->name + "' of " + describeOwner(state->owner) + " stopped: " + e.what());
    } catch (...) {
      log::error("routine '" + state->name + "' of " + describeOwner(state->owner) + " stopped");
    }
  }
  if (state->handle) {
    state->handle.destroy();
    state->handle = {};
  }
  // A stopped parent takes its unfinished child with it. The child's own finish then finds this
  // parent among its waiters, but `done` keeps it from being resumed.
  if (state->nested && !state->nested->done) stopRoutine(state->nested);
  state->nested.reset();
  auto waiters = std::move(state->waiters);
  for (auto& w : waiters) {
    auto waiter = w.lock();
    // A waiter may have been stopped or have moved on to another wait since it registered; only
    // one still waiting for this very routine is resumed.
    if (waiter && !waiter->done && waiter->wait == WaitKind::Routine && waiter->awaited == state) {
      waiter->awaited.reset();
      runRoutine(waiter);
    }
  }
}

// A coroutine cannot be destroyed while it executes, hence the deferred path for a running one.
// Routines waiting on a stopped routine continue as if it had ended normally.
void Runtime::stopRoutine(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  if (state->running) {
    state->stopRequested = true;  // finished once its current resume returns
    return;
  }
  finishRoutine(state);
}

void Runtime::stopRoutines(Component& owner, const std::string* name) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    // Held by copy: stopping can resume waiters, which may start routines and reallocate the list.
    auto s = routines_[i];
    if (s->owner == &owner && !s->done && (!name || s->name == *name)) stopRoutine(s);
  }
}

void Runtime::resumeRoutines(WaitKind phase) {
  // Drawn from the same counter as the waits. If the pass gets 41, a wait set during it gets 42 or
  // more and is skipped, so a routine that waits for EndOfFrame in a loop runs once per frame
  // instead of again in the same pass.
  const std::uint64_t pass = nextWaitSerial();
  const Clock& c = clock_;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // Most routines are not due in a given phase: they are looked at through the list's own
    // reference, and only one that runs, or whose condition runs game code, is held on its own.
    const RoutineState& peek = *routines_[i];
    if (peek.done || peek.running || peek.serial >= pass) continue;
    bool ready = false;
    if (phase == WaitKind::PhysicsStep) {
      ready = peek.wait == WaitKind::PhysicsStep && c.fixedStepCount > peek.step;
    } else if (phase == WaitKind::EndOfFrame) {
      ready = peek.wait == WaitKind::EndOfFrame;
    } else if (c.frameCount > peek.frame) {
      switch (peek.wait) {
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::GameSeconds: ready = c.time + kTimeEpsilon >= peek.until; break;
        case WaitKind::RealSeconds: ready = c.realtimeSinceStartup + kTimeEpsilon >= peek.until; break;
        case WaitKind::Condition: {
          std::shared_ptr<RoutineState> s = routines_[i];
          if (s->condition() != s->conditionWhile) runRoutine(s);
          continue;
        }
        default: break;
      }
    }
    if (ready) runRoutine(std::shared_ptr<RoutineState>(routines_[i]));
  }
  // Finished entries stay in place until the loop is over, which keeps the indexes below `n`
  // valid.
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

// --- delayed calls ------------------------------------------------------------------------------

void Runtime::invoke(Component& owner, const std::string& method, float delay, float repeat) {
  if (!owner.type().method(method)) {
    log::warning("cannot invoke '" + method + "': no such method on " + describeOwner(&owner));
    return;
  }
  // A negative delay counts as zero. The time is game time, so a time scale of 0 holds the call
  // back.
  invocations_.push_back(
      {Ref<Component>(&owner), method, clock_.time + std::max(0.0f, delay), repeat, ++invokeSerial_});
}

// Entries are only emptied here, not erased, because a method called by runInvocations may cancel
// while that loop is walking the list.
void Runtime::cancelInvoke(Component& owner, const std::string* method) {
  for (auto& inv : invocations_) {
    if (inv.owner.get() == &owner && (!method || inv.method == *method)) inv.owner.reset();
  }
}

// A one-shot call no longer counts while its method runs, since its owner is cleared beforehand; a
// repeating one still does.
bool Runtime::isInvoking(const Component& owner, const std::string& method) const {
  return std::any_of(invocations_.begin(), invocations_.end(),
                     [&](const Invocation& inv) { return inv.owner.get() == &owner && inv.method == method; });
}

void Runtime::runInvocations() {
  // Calls added by the methods run below get a higher serial and wait for the next pass, even with
  // zero delay.
  const std::uint64_t pass = ++invokeSerial_;
  for (size_t i = 0; i < invocations_.size(); ++i) {
    if (invocations_[i].serial >= pass || clock_.time + kTimeEpsilon < invocations_[i].at) continue;
    Component* target = invocations_[i].owner.get();
    if (!target) continue;
    // Copied because the called method may add invocations and move the list's storage.
    const std::string method = invocations_[i].method;
    // Rescheduled or cleared before the call, so the method can cancel its own repetition. The
    // next time counts from the due time, not from now: due at 1.0 with a repeat of 0.5, it is
    // next due at 1.5 even if this frame is at 1.01.
    if (invocations_[i].repeat > 0.0f)
      invocations_[i].at += invocations_[i].repeat;
    else
      invocations_[i].owner.reset();
    callMethod(*target, method);
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return !inv.owner; });
}

}  // namespace engine

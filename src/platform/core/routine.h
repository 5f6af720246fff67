#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//     while (true) {
//       light->setEnabled(!light->enabled());
//       co_await engine::WaitForSeconds{0.5f};
//     }
//   }
//   ...
//   startRoutine(Blink());
//
// A routine runs at once up to its first wait. Waits: NextFrame, WaitForSeconds (game time),
// WaitForSecondsRealtime, WaitForEndOfFrame, WaitForFixedUpdate, WaitUntil / WaitWhile, and
// another routine (`co_await OtherRoutine()` runs it nested; `co_await handle` waits for one
// started elsewhere).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Condition, Routine };

struct RoutineState {
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  std::string name;
  WaitKind wait = WaitKind::None;
  double until = 0.0;
  std::uint64_t frame = 0;
  std::uint64_t step = 0;
  std::uint64_t serial = 0;
  std::function<bool()> condition;
  bool conditionWhile = false;
  std::shared_ptr<RoutineState> awaited;
  std::shared_ptr<RoutineState> nested;  // started by co_await Routine: stops with this one
  std::vector<std::weak_ptr<RoutineState>> waiters;
  std::exception_ptr error;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      if (state) state->error = std::current_exception();
    }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine frame over to the scheduler.
  std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

  // co_await SomeRoutine(): runs it nested and resumes when it ends.
  struct Awaiter {
    Routine& routine;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{*this, {}}; }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// A started routine. Tests true while the routine runs; awaitable from another routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const { return state_ && !state_->done; }
  explicit operator bool() const { return running(); }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

  struct Awaiter {
    std::shared_ptr<RoutineState> target;
    bool await_ready() const noexcept { return !target || target->done; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
void setWait(RoutineState* s, WaitKind kind, double amount);
void setCondition(RoutineState* s, std::function<bool()> condition, bool whileTrue);
}  // namespace detail

template <WaitKind Kind>
struct BasicWait {
  double amount = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::setWait(h.promise().state, Kind, amount);
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame : BasicWait<WaitKind::NextFrame> {};
// Seconds of game time: scaled by the time scale, frozen at time scale 0.
struct WaitForSeconds : BasicWait<WaitKind::GameSeconds> {
  explicit WaitForSeconds(double s) { amount = s; }
};
// Seconds of real (unscaled) time.
struct WaitForSecondsRealtime : BasicWait<WaitKind::RealSeconds> {
  explicit WaitForSecondsRealtime(double s) { amount = s; }
};
// Resumes after rendering, at the end of the current frame.
struct WaitForEndOfFrame : BasicWait<WaitKind::EndOfFrame> {};
// Resumes after the next physics step.
struct WaitForFixedUpdate : BasicWait<WaitKind::PhysicsStep> {};

struct WaitUntil {
  // A constructor rather than aggregate initialisation, which clang before 16 cannot do with ().
  WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::setCondition(h.promise().state, std::move(condition), false);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  // A constructor rather than aggregate initialisation, which clang before 16 cannot do with ().
  WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::setCondition(h.promise().state, std::move(condition), true);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine

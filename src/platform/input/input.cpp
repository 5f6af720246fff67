/*
 * Collects pointer and key events as they arrive and turns them into state that stays the same for
 * a whole frame. The event methods fill pending fields; beginFrame() moves these into the current
 * ones and derives presses, releases and pointer movement. The Input functions mostly pass on what
 * the current runtime's InputState holds, with the pointer as button 0.
 */
#include "platform/input/input.h"

#include "platform/core/runtime.h"
#include "platform/core/trace.h"

namespace engine {

void InputState::pointerDown(Vector2 position) {
  pendingDown_ = true;
  pendingHeld_ = true;
  pendingPosition_ = position;
  TraceEvent("pointer").str("phase", "down").num("x", position.x).num("y", position.y);
}

void InputState::pointerMove(Vector2 position) { pendingPosition_ = position; }

void InputState::pointerUp(Vector2 position) {
  pendingUp_ = true;
  pendingHeld_ = false;
  pendingPosition_ = position;
  TraceEvent("pointer").str("phase", "up").num("x", position.x).num("y", position.y);
}

void InputState::keyDown(const std::string& key) {
  // This set remembers that a press happened until the next frame, while pendingKeys_ holds what
  // is down now. keyUp() erases only from the latter, so a quick tap is not lost.
  pendingKeysDown_.insert(key);
  pendingKeys_.insert(key);
}

void InputState::keyUp(const std::string& key) {
  pendingKeysUp_.insert(key);
  pendingKeys_.erase(key);
}

void InputState::setScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void InputState::beginFrame() {
  downThisFrame_ = pendingDown_;
  // A press and release between two frames still shows as a press on this frame and a
  // release on the next, so that every reader sees both.
  upThisFrame_ = pendingUp_ && !pendingDown_;
  // pendingDown_ keeps a quick tap held for its first frame: that frame has down and held set, the
  // next only up.
  held_ = pendingDown_ || pendingHeld_;
  pendingDown_ = false;
  if (upThisFrame_) pendingUp_ = false;
  position_ = pendingPosition_;
  // Relative motion adds to the change in position and is used up here: from x 100 to 110 with 5
  // relative gives 15.
  delta_ = position_ - lastPosition_ + pendingRelative_;
  pendingRelative_ = Vector2(0.0f);
  lastPosition_ = position_;

  keysDown_.clear();
  keysUp_.clear();
  for (const auto& k : pendingKeysDown_) {
    // A repeated keyDown() for a key already held is not a new press.
    if (!keys_.count(k)) keysDown_.insert(k);
  }
  for (const auto& k : pendingKeysUp_) {
    // A release counts only for a key that was held or was pressed since the last frame.
    if (keys_.count(k) || pendingKeysDown_.count(k)) keysUp_.insert(k);
  }
  // Replaced only now, because both loops above compare against the previous frame's keys.
  keys_ = pendingKeys_;
  for (const auto& k : keysDown_) keys_.insert(k);  // held for at least the frame it went down
  pendingKeysDown_.clear();
  pendingKeysUp_.clear();
}

namespace Input {

namespace {
const InputState& state() { return Runtime::current().input(); }
}  // namespace

bool GetMouseButtonDown(int button) { return button == 0 && state().pointerWentDown(); }
bool GetMouseButton(int button) { return button == 0 && state().pointerHeld(); }
bool GetMouseButtonUp(int button) { return button == 0 && state().pointerWentUp(); }
Vector3 mousePosition() { return Vector3(state().pointerPosition(), 0.0f); }

float GetAxis(const std::string& axis) {
  const InputState& s = state();
  if (axis == "Mouse X") return s.pointerDelta().x * 0.1f;
  if (axis == "Mouse Y") return s.pointerDelta().y * 0.1f;
  // Both keys together cancel out to 0.
  if (axis == "Horizontal") return (s.key("right") ? 1.0f : 0.0f) - (s.key("left") ? 1.0f : 0.0f);
  if (axis == "Vertical") return (s.key("up") ? 1.0f : 0.0f) - (s.key("down") ? 1.0f : 0.0f);
  return 0.0f;
}

bool GetKey(const std::string& key) { return state().key(key); }
bool GetKeyDown(const std::string& key) { return state().keyWentDown(key); }
bool GetKeyUp(const std::string& key) { return state().keyWentUp(key); }

bool GetButton(const std::string& button) {
  return button == "Fire1" && (state().pointerHeld() || state().key("left ctrl"));
}
bool GetButtonDown(const std::string& button) {
  return button == "Fire1" && (state().pointerWentDown() || state().keyWentDown("left ctrl"));
}
bool GetButtonUp(const std::string& button) {
  return button == "Fire1" && (state().pointerWentUp() || state().keyWentUp("left ctrl"));
}

int screenWidth() { return state().screenWidth(); }
int screenHeight() { return state().screenHeight(); }
void setCursorLocked(bool locked) { Runtime::current().input().setCursorLocked(locked); }
bool cursorLocked() { return state().cursorLocked(); }

}  // namespace Input
}  // namespace engine

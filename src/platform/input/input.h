#pragma once
// Input: the primary pointer (mouse or first finger), the "Mouse X" / "Mouse Y" axes, keys and
// the "Fire1" button. Positions are in pixels with the origin at the bottom left, y up.
//
// InputState is fed by the window (SDL events) or by an input script, then read by game code
// through the Input functions for the rest of the frame.
#include <set>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class InputState {
 public:
  // Feeding, between frames.
  void pointerDown(Vector2 position);
  void pointerMove(Vector2 position);
  void pointerUp(Vector2 position);
  void keyDown(const std::string& key);
  void keyUp(const std::string& key);
  void setScreenSize(int width, int height);
  // Mouse motion while the cursor is locked: the pointer stays put and only the axes move.
  void pointerMoveRelative(Vector2 delta) { pendingRelative_ += delta; }

  // A locked cursor is hidden and held by the window (headless runs only keep the flag).
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool cursorLocked() const { return cursorLocked_; }

  // Called by the runtime at the start of each frame: latches what was fed since the last one.
  void beginFrame();

  bool pointerWentDown() const { return downThisFrame_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentUp() const { return upThisFrame_; }
  Vector2 pointerPosition() const { return position_; }
  Vector2 pointerDelta() const { return delta_; }
  bool key(const std::string& k) const { return keys_.count(k) != 0; }
  bool keyWentDown(const std::string& k) const { return keysDown_.count(k) != 0; }
  bool keyWentUp(const std::string& k) const { return keysUp_.count(k) != 0; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

 private:
  // What arrived since the last frame.
  bool pendingDown_ = false, pendingUp_ = false, pendingHeld_ = false;
  Vector2 pendingPosition_{0.0f};
  Vector2 pendingRelative_{0.0f};
  bool cursorLocked_ = false;
  std::set<std::string> pendingKeysDown_, pendingKeysUp_, pendingKeys_;
  // What the current frame sees.
  bool downThisFrame_ = false, upThisFrame_ = false, held_ = false;
  Vector2 position_{0.0f}, delta_{0.0f}, lastPosition_{0.0f};
  std::set<std::string> keys_, keysDown_, keysUp_;
  int width_ = 540, height_ = 960;
};

// Game-facing input of the current runtime.
namespace Input {
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();
// "Mouse X" and "Mouse Y": pointer movement this frame, 0.1 per pixel, as a desktop mouse
// axis reports it; "Horizontal" / "Vertical": the arrow keys as -1, 0 or 1.
float GetAxis(const std::string& axis);
bool GetKey(const std::string& key);
bool GetKeyDown(const std::string& key);
bool GetKeyUp(const std::string& key);
// "Fire1": the primary pointer or the left control key.
bool GetButton(const std::string& button);
bool GetButtonDown(const std::string& button);
bool GetButtonUp(const std::string& button);
int screenWidth();
int screenHeight();
// Locks and hides the cursor for mouse look (a desktop window); unlocking shows it again.
void setCursorLocked(bool locked);
bool cursorLocked();
}  // namespace Input

}  // namespace engine

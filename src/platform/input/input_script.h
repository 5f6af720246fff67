#pragma once
// Input scripts: scripted pointer and key input for headless runs. One JSON object a line,
// each at a time `t` in seconds of unscaled time since the run began (blank lines and lines
// starting with '#' are skipped):
//
//   {"t": 0.5, "down": [270, 300]}
//   {"t": 0.6, "move": [300, 320]}
//   {"t": 0.9, "up":   [300, 320]}
//   {"t": 1.5, "tap":  [270, 480]}
//   {"t": 2.0, "drag": {"from": [100, 200], "to": [400, 700], "duration": 0.5, "hold": 1.0}}
//   {"t": 3.0, "key": "space"}
//   {"t": 3.5, "keydown": "left"}   {"t": 4.0, "keyup": "left"}
//
// A drag keeps the pointer down for "hold" seconds at its end (default a few frames) before it
// lets go. Positions are pixels from the bottom left; add "normalized": true to give them as
// fractions of the screen size.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class InputState;

class InputScript {
 public:
  // Throws DataError naming the line of the first bad entry.
  static InputScript parse(const std::string& text, const std::string& fileName);
  static InputScript load(const std::string& path);

  // Applies every step due at `time`.
  void feed(InputState& input, double time);
  bool finished() const { return next_ >= steps_.size(); }
  double duration() const { return steps_.empty() ? 0.0 : steps_.back().time; }

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp };
  struct Step {
    double time;
    Kind kind;
    Vector2 position{0.0f};
    bool normalized = false;
    std::string key;
  };
  std::vector<Step> steps_;  // sorted by time, stable
  size_t next_ = 0;
};

}  // namespace engine

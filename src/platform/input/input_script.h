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
// lets go; its moves are worked out as the run reaches them, so a long drag costs no more memory
// than a short one. Positions are pixels with the origin at the bottom left of the screen; add
// "normalized": true to give them as fractions of the screen size. A script file may hold up to
// 16 MiB (kMaxInputScriptBytes).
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
  bool finished() const { return next_ >= steps_.size() && dueMoves_.empty(); }
  double duration() const { return steps_.empty() ? 0.0 : steps_.back().time; }

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp };
  struct Step {
    double time;
    Kind kind;
    Vector2 position{0.0f};
    bool normalized = false;
    std::string key;
    size_t order = 0;  // steps at the same time apply in the order the script gives them
  };
  // The moves of one drag: move i of n (1..n) is at start + duration * i / n.
  struct Drag {
    double start;
    double duration;
    Vector2 from, to;
    int moves;
    bool normalized;
    size_t order;
    int next = 1;
    double nextTime() const;
    Vector2 nextPosition() const;
  };
  struct Due {  // a drag's next move, as the heap of due moves holds it
    double time;
    size_t order;
    size_t drag;
  };
  void apply(InputState& input, Kind kind, Vector2 position, bool normalized, const std::string& key) const;

  std::vector<Step> steps_;  // sorted by time, then order
  size_t next_ = 0;
  std::vector<Drag> drags_;
  std::vector<Due> dueMoves_;  // a min-heap by time, then order: each unfinished drag's next move
};

}  // namespace engine

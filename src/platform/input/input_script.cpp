/*
 * Turns script text into timed pointer and key events and plays them into an InputState. parse
 * checks each line and expands it into single steps sorted by time, while a drag becomes one
 * record whose next move sits in a heap. feed merges the two sources in time order and hands each
 * event to apply. Playback uses the script up: next_ and the heap only go forward, so a script
 * object plays once, and a time earlier than the last one applies nothing.
 */
#include "platform/input/input_script.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/data.h"
#include "platform/input/input.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// A tap holds the pointer down for a few frames, as a finger does.
constexpr double kTapHold = 0.05;
// Drags move the pointer at this rate, fast enough for any frame rate the runner uses.
constexpr double kDragStep = 1.0 / 120.0;

// `what` opens the error text; parse catches the DataError and puts the file name and line number
// in front of it.
double number(const Json& j, const char* what) {
  if (!j.is_number()) throw DataError(std::string(what) + " must be a number");
  const double v = j.get<double>();
  if (!std::isfinite(v)) throw DataError(std::string(what) + " must be finite");
  return v;
}

Vector2 point(const Json& j, const char* what) {
  if (!j.is_array() || j.size() != 2) throw DataError(std::string(what) + " must be [x, y]");
  return {static_cast<float>(number(j[0], what)), static_cast<float>(number(j[1], what))};
}

std::string keyName(const Json& j, const char* what) {
  if (!j.is_string() || j.get<std::string>().empty()) throw DataError(std::string(what) + " must name a key");
  return j.get<std::string>();
}

// Orders steps and due moves alike: by time, then as the script gives them. As a heap's
// comparison it puts the earliest on top.
constexpr auto later = [](const auto& a, const auto& b) {
  // Steps and drags draw `order` from one counter in parse, so a step and a drag move due at the
  // same time can be compared with each other.
  return a.time > b.time || (a.time == b.time && a.order > b.order);
};

}  // namespace

// Lines need not come in time order, since the steps are sorted once the whole text is read.
InputScript InputScript::parse(const std::string& text, const std::string& fileName) {
  InputScript script;
  size_t order = 0;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so an error names the line as an editor
    // shows it.
    ++lineNo;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      Json j;
      checkNesting(line);
      try {
        // The library's exceptions are turned into DataError, the one type the outer catch
        // completes with file and line.
        j = Json::parse(line);
      } catch (const Json::parse_error&) {
        throw DataError("not a JSON object");
      } catch (const Json::out_of_range& e) {  // a number beyond a double, such as 1e999
        throw DataError(std::string("number out of range: ") + e.what());
      }
      if (!j.is_object()) throw DataError("not a JSON object");
      if (!j.contains("t")) throw DataError("missing \"t\"");
      const double t = number(j["t"], "\"t\"");
      if (t < 0) throw DataError("\"t\" must not be negative");
      const bool normalized = j.contains("normalized") && j["normalized"].is_boolean() && j["normalized"].get<bool>();
      int actions = 0;
      auto add = [&](double at, Kind kind, Vector2 p = {}, std::string key = {}) {
        script.steps_.push_back({at, kind, p, normalized, std::move(key), order++});
      };
      // nlohmann::json keeps an object's keys sorted by name, so several actions on one line are
      // added in that order: "down", then "move", then "up", however they were written.
      for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        if (k == "t" || k == "normalized") continue;
        ++actions;
        if (k == "down")
          add(t, Kind::Down, point(v, "\"down\""));
        else if (k == "move")
          add(t, Kind::Move, point(v, "\"move\""));
        else if (k == "up")
          add(t, Kind::Up, point(v, "\"up\""));
        else if (k == "tap") {
          const Vector2 p = point(v, "\"tap\"");
          // A tap at 1.5 becomes a Down at 1.5 and an Up at 1.55, both at the same point.
          add(t, Kind::Down, p);
          add(t + kTapHold, Kind::Up, p);
        } else if (k == "drag") {
          if (!v.is_object()) throw DataError("\"drag\" must be {\"from\", \"to\", \"duration\"}");
          for (auto d = v.begin(); d != v.end(); ++d) {
            if (d.key() != "from" && d.key() != "to" && d.key() != "duration" && d.key() != "hold")
              throw DataError("unknown key '" + d.key() + "' in \"drag\"");
          }
          if (!v.contains("from") || !v.contains("to")) throw DataError("\"drag\" needs \"from\" and \"to\"");
          const Vector2 from = point(v["from"], "\"from\"");
          const Vector2 to = point(v["to"], "\"to\"");
          const double duration = v.contains("duration") ? number(v["duration"], "\"duration\"") : 0.3;
          if (duration <= 0 || duration > 600) throw DataError("\"duration\" must be between 0 and 600 seconds");
          const double hold = v.contains("hold") ? number(v["hold"], "\"hold\"") : kTapHold;
          if (hold < 0 || hold > 600) throw DataError("\"hold\" must be between 0 and 600 seconds");
          // Down, drag and Up must take their order numbers in this sequence. With a hold of 0 the
          // last move and the Up are due at the same time, and the lower number makes the move
          // land first.
          add(t, Kind::Down, from);
          // A drag of 0.5 s gets 60 moves and one of 0.004 s still gets 1. The 600 s cap above
          // keeps the count at 72000 or less, well within an int.
          const int moves = std::max(1, static_cast<int>(std::ceil(duration / kDragStep)));
          script.drags_.push_back({t, duration, from, to, moves, normalized, order++});
          add(t + duration + hold, Kind::Up, to);
        } else if (k == "key") {
          const std::string key = keyName(v, "\"key\"");
          add(t, Kind::KeyDown, {}, key);
          add(t + kTapHold, Kind::KeyUp, {}, key);
        } else if (k == "keydown")
          add(t, Kind::KeyDown, {}, keyName(v, "\"keydown\""));
        else if (k == "keyup")
          add(t, Kind::KeyUp, {}, keyName(v, "\"keyup\""));
        else
          throw DataError("unknown action '" + k + "'");
      }
      if (actions == 0) throw DataError("no action");
    } catch (const DataError& e) {
      throw DataError(fileName + ": line " + std::to_string(lineNo) + ": " + e.what());
    }
  }
  // Steps were appended with rising order numbers, so a stable sort by time alone also leaves
  // equal times in that order, as feed's merge expects.
  std::stable_sort(script.steps_.begin(), script.steps_.end(),
                   [](const Step& a, const Step& b) { return a.time < b.time; });
  // Due entries refer to drags by index, which stays valid when the script is copied or moved.
  for (size_t i = 0; i < script.drags_.size(); ++i) {
    script.dueMoves_.push_back({script.drags_[i].nextTime(), script.drags_[i].order, i});
  }
  std::make_heap(script.dueMoves_.begin(), script.dueMoves_.end(), later);
  return script;
}

InputScript InputScript::load(const std::string& path) {
  return parse(readDataFile(path, kMaxInputScriptBytes, "the input script"), path);
}

double InputScript::Drag::nextTime() const {
  // With start 2.0, duration 0.5 and 60 moves, move 1 is due at about 2.008 and move 60 at 2.5. No
  // move is made at the start itself, where the Down already sets the position.
  return start + duration * (static_cast<float>(next) / static_cast<float>(moves));
}

Vector2 InputScript::Drag::nextPosition() const {
  return from + (to - from) * (static_cast<float>(next) / static_cast<float>(moves));
}

void InputScript::feed(InputState& input, double time) {
  // The small slack lets a clock that rounding left just short, such as 0.4999999999, still fire a
  // step set for 0.5.
  const double due = time + 1e-9;
  for (;;) {
    const bool step = next_ < steps_.size() && steps_[next_].time <= due;
    const bool move = !dueMoves_.empty() && dueMoves_.front().time <= due;
    if (!step && !move) break;
    // Takes the step unless the drag move is strictly later in rank; order numbers are unique, so
    // there is no real tie.
    if (step && (!move || !later(steps_[next_], dueMoves_.front()))) {
      const Step& s = steps_[next_++];
      apply(input, s.kind, s.position, s.normalized, s.key);
      continue;
    }
    // pop_heap only shifts the earliest entry to the back. There it is given the drag's next time
    // and pushed again, or dropped after the last move. A long frame comes through here once for
    // each move that has fallen due.
    std::pop_heap(dueMoves_.begin(), dueMoves_.end(), later);
    Drag& d = drags_[dueMoves_.back().drag];
    apply(input, Kind::Move, d.nextPosition(), d.normalized, {});
    if (++d.next <= d.moves) {
      dueMoves_.back().time = d.nextTime();
      std::push_heap(dueMoves_.begin(), dueMoves_.end(), later);
    } else {
      dueMoves_.pop_back();
    }
  }
}

void InputScript::apply(InputState& input, Kind kind, Vector2 p, bool normalized, const std::string& key) const {
  // Scaled at playback rather than in parse, because the screen size is known only from the input:
  // [0.5, 0.25] on a 540 x 960 screen becomes (270, 240).
  if (normalized) p *= Vector2(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  switch (kind) {
    case Kind::Down: input.pointerDown(p); break;
    case Kind::Move: input.pointerMove(p); break;
    case Kind::Up: input.pointerUp(p); break;
    case Kind::KeyDown: input.keyDown(key); break;
    case Kind::KeyUp: input.keyUp(key); break;
  }
}

}  // namespace engine

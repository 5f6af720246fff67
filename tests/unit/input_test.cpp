// Pointer and key input, fed by input scripts as the headless runner does.
#include "platform/input/input.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/input/input_script.h"
#include "test_support.h"

using namespace engine;

namespace {

// Plays input scripts and checks what the game reads from them. play() hooks a script into the
// engine, runs frames of equal length and samples the pointer after each one, so a test can follow
// a press or a drag frame by frame. The long-drag test feeds an InputState itself, calling feed()
// and then beginFrame() before it reads the pointer. The last tests give the parser malformed
// scripts and look for part of the expected message.
struct Sample {
  bool down, held, up;
  Vector2 position;
};

// Runs frames of 1/60 s with the script feeding input, sampling the pointer every frame.
std::vector<Sample> play(test::Engine& e, InputScript& script, int frames) {
  // The feeder holds the script by reference, so the script has to live for as long as the engine
  // runs frames.
  e.rt.setInputFeeder([&](InputState& in, double now) { script.feed(in, now); });
  std::vector<Sample> out;
  for (int i = 0; i < frames; ++i) {
    e.rt.frame();
    out.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                   Vector2(Input::mousePosition())});
  }
  return out;
}

TEST(InputScript, TapPressesForAFewFramesAndReleasesOnce) {
  test::Engine e;
  InputScript s = InputScript::parse(R"({"t": 0.05, "tap": [270, 480]})", "tap.jsonl");
  auto frames = play(e, s, 12);
  int downs = 0, ups = 0, held = 0;
  for (const Sample& f : frames) {
    downs += f.down;
    ups += f.up;
    held += f.held;
  }
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_GE(held, 2);
  EXPECT_TRUE(frames[2].down) << "due at 0.05 s, fed at the start of the third frame";
  EXPECT_EQ(frames[2].position, Vector2(270, 480));
  EXPECT_TRUE(s.finished());
}

TEST(InputScript, DragMovesSteadilyFromStartToEnd) {
  test::Engine e;
  InputScript s =
      InputScript::parse(R"({"t": 0, "drag": {"from": [0, 0], "to": [100, 200], "duration": 0.5}})", "drag.jsonl");
  auto frames = play(e, s, 45);
  EXPECT_TRUE(frames[0].down);
  // Index 15 is at 16/60 = 0.267 s, just over half of the 0.5 s drag, so x is about 53 and y about
  // 107, within the tolerances.
  EXPECT_NEAR(frames[15].position.x, 50.0f, 4.0f) << "halfway through the drag";
  EXPECT_NEAR(frames[15].position.y, 100.0f, 8.0f);
  EXPECT_TRUE(frames[15].held);
  float lastX = -1.0f;
  bool released = false;
  for (const Sample& f : frames) {
    EXPECT_GE(f.position.x, lastX);
    lastX = f.position.x;
    released |= f.up;
  }
  EXPECT_TRUE(released);
  EXPECT_EQ(frames.back().position, Vector2(100, 200));
}

// The sanitizers' allocator keeps its own books: there this reads as flat.
long long heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  // Large blocks are mapped separately and counted in hblkhd, not in uordblks, so the total needs
  // both.
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// Ten-minute drags: the script holds its lines, and the moves are worked out as the run reaches them.
TEST(InputScript, LongDragsTakeTheMemoryOfTheirLinesNotOfTheirMoves) {
  std::string text;
  // A drag of 599 s and a hold of 0.5 s end before the next line starts at 600 s, so the drags
  // never overlap.
  for (int i = 0; i < 20; ++i) {
    text += R"({"t": )" + std::to_string(i * 600) +
            R"(, "drag": {"from": [0, 0], "to": [600, 1200], "duration": 599, "hold": 0.5}})"
            "\n";
  }
  const long long before = heapInUse();
  InputScript s = InputScript::parse(text, "long.jsonl");
  // The limit is 1 MiB. At 60 moves a second the 20 drags would come to 718,800 moves, far too
  // many to store within it.
  EXPECT_LT(heapInUse() - before, 1LL << 20);
  InputState in;
  s.feed(in, 299.5);
  in.beginFrame();
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_NEAR(in.pointerPosition().x, 300.0f, 1.0f) << "halfway through the first drag";
  EXPECT_NEAR(in.pointerPosition().y, 600.0f, 2.0f);
  s.feed(in, 19 * 600 + 1.0);
  in.beginFrame();
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_NEAR(in.pointerPosition().x, 1.0f, 0.1f) << "a second into the last drag";
  // The drag ends at 599 s and the hold keeps the pointer down until 599.5 s, so at 599.6 s it has
  // gone up.
  s.feed(in, 19 * 600 + 599.6);
  in.beginFrame();
  EXPECT_TRUE(in.pointerWentUp());
  EXPECT_EQ(in.pointerPosition(), Vector2(600, 1200));
  EXPECT_TRUE(s.finished());
}

TEST(InputScript, KeysNormalisedPositionsAndMouseAxes) {
  test::Engine e;
  InputScript s = InputScript::parse(
      "# comment lines and blank lines are skipped\n\n"
      R"({"t": 0, "down": [0.5, 0.25], "normalized": true})"
      "\n"
      R"({"t": 0.02, "move": [290, 250]})"
      "\n"
      R"({"t": 0.02, "key": "space"})",
      "keys.jsonl");
  e.rt.setInputFeeder([&](InputState& in, double now) { s.feed(in, now); });
  e.rt.frame();
  // The screen is 540 by 960 here: 0.5 * 540 = 270 and 0.25 * 960 = 240.
  EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(270, 240));
  e.rt.frame();
  // The pointer moved from 270 to 290 and from 240 to 250, and the axes read a tenth of that: 2
  // and 1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);
  EXPECT_TRUE(Input::GetKeyDown("space"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  e.rt.frame();
  EXPECT_FALSE(Input::GetKeyDown("space"));
}

struct BadScript {
  const char* text;
  const char* message;
};

class BadInputScripts : public testing::TestWithParam<BadScript> {};

TEST_P(BadInputScripts, NameTheLine) {
  try {
    InputScript::parse(GetParam().text, "play.jsonl");
    FAIL() << "parsed";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputScripts,
                         testing::Values(BadScript{"{\"t\": 0, \"tap\": [1, 2]}\n{\"t\": 1, \"tap\": [1]}",
                                                   "play.jsonl: line 2: \"tap\" must be [x, y]"},
                                         BadScript{"{\"tap\": [1, 2]}", "line 1: missing \"t\""},
                                         BadScript{"{\"t\": -1, \"up\": [1, 2]}", "must not be negative"},
                                         BadScript{"{\"t\": 1, \"jump\": true}", "unknown action 'jump'"},
                                         BadScript{"\n\nnot json", "line 3: not a JSON object"},
                                         BadScript{"{\"t\": 1, \"drag\": {\"from\": [0, 0]}}",
                                                   "needs \"from\" and \"to\""},
                                         BadScript{"{\"t\": 1}", "no action"}));

}  // namespace

// The frame loop: lifecycle order, physics steps, time scale, routines and delayed calls.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "test_support.h"

using namespace engine;
using test::calls;
using test::Recorder;

namespace {

// Counts physics steps and records where in the frame it is called from.
class StepCounter : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Runs routines handed to it from the tests.
class Host : public Component {
 public:
  std::vector<std::string> log;
  void Tick() { log.push_back("tick@" + std::to_string(Time::frameCount())); }
  Routine Named() {
    log.push_back("named started");
    co_await NextFrame{};
    log.push_back("named resumed");
  }
  // Maps names to members, which is what lets invoke("Tick") and startRoutine("Named") find them.
  // A name that is not listed here starts nothing, as the tests with NoSuchRoutine and NotAMethod
  // check.
  static void Register(TypeBuilder<Host>& t) {
    t.method("Tick", &Host::Tick);
    t.routine("Named", &Host::Named);
  }
};

}  // namespace

ENGINE_COMPONENT(StepCounter)
ENGINE_COMPONENT(Host)

namespace {

TEST(FrameOrder, LifecycleCallsFollowTheDocumentedOrderInTheTrace) {
  const std::string path = testing::TempDir() + "/lifecycle.jsonl";
  {
    test::Engine e;
    ASSERT_TRUE(trace::open(path));
    e.rt.loadSceneNow("scenes/lifecycle.json");
    e.frames(2);
    // The hooks do not run here: OnDisable and OnDestroy come at the end of a frame, so the test
    // runs one more.
    destroy(*findGameObject("First"));
    e.frames(1);
    // Closed while the engine is still alive, so whatever hooks its teardown runs stay out of the
    // file and out of the expected list.
    trace::close();
  }
  std::ifstream in(path);
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["type"] == "lifecycle") seen.push_back(j["object"].get<std::string>() + "." + j["hook"].get<std::string>());
    if (j["type"] == "scene_loaded") seen.push_back("loaded");
  }
  // Per object: Awake then OnEnable, objects in scene order (children after their parent);
  // the scene-loaded notice after activation; Start on the first frame; destruction at the
  // end of a frame: OnDisable before OnDestroy.
  const std::vector<std::string> expected = {"First.Awake",     "First.OnEnable",  "Child.Awake",     "Child.OnEnable",
                                             "Second.Awake",    "Second.OnEnable", "loaded",          "First.Start",
                                             "Child.Start",     "Second.Start",    "First.OnDisable", "Child.OnDisable",
                                             "First.OnDestroy", "Child.OnDestroy"};
  EXPECT_EQ(seen, expected);
}

TEST(FrameOrder, UpdatesPhysicsStepsAndLateUpdatesInterleaveAsDocumented) {
  test::Engine e;
  Recorder& r = createGameObject("g").addComponent<Recorder>();
  r.logUpdates = true;
  e.rt.frame(0.02);
  // Drops what was logged up to the end of the first frame. With a physics step of 0.02 s, the
  // next frame's 0.045 s covers two steps and leaves 0.005 s over.
  calls().clear();
  e.rt.frame(0.045);  // two physics steps this frame
  EXPECT_EQ(calls(), (std::vector<std::string>{"r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST(Time, PhysicsStepsFollowScaledTimeAndTheLongFrameIsClamped) {
  test::Engine e;
  StepCounter& s = createGameObject("g").addComponent<StepCounter>();
  // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s.
  for (int i = 0; i < 60; ++i) e.rt.frame(1.0 / 60.0);
  EXPECT_EQ(s.steps, 50);
  Time::setTimeScale(0.0f);
  e.frames(60);
  EXPECT_EQ(s.steps, 50);
  Time::setTimeScale(0.25f);
  // Two real seconds at a quarter speed are 0.5 s of game time, so 25 more steps: 50 + 25 = 75.
  e.frames(120);
  EXPECT_EQ(s.steps, 75);
  Time::setTimeScale(1.0f);
  e.rt.frame(5.0);  // a stall: at most a third of a second is simulated
  // A third of a second holds 16 whole steps of 0.02 s, since 0.333 / 0.02 is about 16.7.
  EXPECT_EQ(s.steps, 75 + 16);
  // Unscaled time ignores both the scale and the clamp, so the stopped second and the whole 5 s
  // stall count.
  EXPECT_NEAR(Time::unscaledTime(), 1 + 1 + 2 + 5, 1e-6);
}

struct ScaleCase {
  float scale;
  int gameWaitFrames;  // frames until WaitForSeconds(0.5) resumes; -1: never within 120
  int realWaitFrames;  // frames until WaitForSecondsRealtime(0.5) resumes
};

class RoutineWaits : public testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineWaits, GameTimeWaitsScaleAndRealTimeWaitsDoNot) {
  test::Engine e;
  Host& h = createGameObject("h").addComponent<Host>();
  Time::setTimeScale(GetParam().scale);
  int gameAt = -1, realAt = -1;
  // The lambda has a name because the coroutine reaches its captures through the lambda object. A
  // temporary would be gone by the time the routine resumed.
  auto waitGame = [&]() -> Routine {
    co_await WaitForSeconds(0.5);
    gameAt = static_cast<int>(Time::frameCount());
  };
  auto waitReal = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.5);
    realAt = static_cast<int>(Time::frameCount());
  };
  h.startRoutine(waitGame());
  h.startRoutine(waitReal());
  e.frames(120);
  EXPECT_EQ(gameAt, GetParam().gameWaitFrames);
  EXPECT_EQ(realAt, GetParam().realWaitFrames);
}

// At 60 frames a second, 0.5 s is 30 frames. At scale 0.25 the game-time wait takes 0.5 / 0.25 = 2
// s, which is frame 120, the last one run. At scale 0 it never ends, and gameAt keeps its -1.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineWaits,
                         testing::Values(ScaleCase{1.0f, 30, 30}, ScaleCase{0.25f, 120, 30}, ScaleCase{0.0f, -1, 30}));

TEST(Routines, RunToTheirFirstWaitAtOnceAndResumeInLaterFrames) {
  test::Engine e;
  Host& h = createGameObject("h").addComponent<Host>();
  std::vector<std::string> log;
  auto body = [&]() -> Routine {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(Time::frameCount()));
    // Frame 1 adds 1/60 s, less than a 0.02 s physics step, so the first step comes in frame 2,
    // when 2/60 s have passed. The end-of-frame wait then resumes in that same frame.
    co_await WaitForFixedUpdate{};
    log.push_back("step");
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
  };
  RoutineHandle handle = h.startRoutine(body());
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_TRUE(handle.running());
  e.frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 1", "step", "end of frame 2"}));
  EXPECT_FALSE(handle.running());
}

TEST(Routines, StopOnDeactivationAndDestroyButNotOnDisable) {
  test::Engine e;
  GameObject& g = createGameObject("g");
  Host& h = g.addComponent<Host>();
  int ticks = 0;
  auto forever = [&]() -> Routine {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  };
  RoutineHandle r = h.startRoutine(forever());
  h.setEnabled(false);
  e.frames(3);
  // Starting the routine counts 1 and the three frames add 3.
  EXPECT_EQ(ticks, 4) << "a disabled component's routine keeps running";
  g.setActive(false);
  EXPECT_FALSE(r.running());
  e.frames(3);
  EXPECT_EQ(ticks, 4);
  g.setActive(true);
  EXPECT_FALSE(r.running()) << "reactivation does not bring a routine back";

  RoutineHandle again = h.startRoutine(forever());
  destroy(g);
  e.frames(1);
  EXPECT_FALSE(again.running());
}

TEST(Routines, NestedAndAwaitedRoutinesConditionsAndStartByName) {
  test::Engine e;
  Host& h = createGameObject("h").addComponent<Host>();
  std::vector<std::string> log;
  bool open = false;
  auto inner = [&]() -> Routine {
    log.push_back("inner");
    co_await WaitUntil{[&] { return open; }};
    log.push_back("inner done");
  };
  auto outer = [&]() -> Routine {
    co_await inner();
    log.push_back("outer after inner");
  };
  RoutineHandle o = h.startRoutine(outer());
  auto watcher = [&]() -> Routine {
    // Waits through the handle for a routine that is already running, whereas the co_await inner()
    // above begins a new one and waits for that.
    co_await o;
    log.push_back("watcher saw outer end");
  };
  h.startRoutine(watcher());
  e.frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
  // The next frame finds the condition true, and the whole chain unwinds within it: inner ends,
  // then outer, then the watcher.
  open = true;
  e.frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner done", "outer after inner", "watcher saw outer end"}));

  h.startRoutine("Named");
  h.startRoutine("NoSuchRoutine");
  e.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"named started", "named resumed"}));
}

TEST(Routines, StoppingByNameOrHandleEndsOnlyThoseRoutines) {
  test::Engine e;
  Host& h = createGameObject("h").addComponent<Host>();
  int a = 0, b = 0;
  auto count = [](int& n) -> Routine {
    while (true) {
      ++n;
      co_await NextFrame{};
    }
  };
  h.startRoutine(count(a), "a");
  RoutineHandle hb = h.startRoutine(count(b), "b");
  h.stopRoutine("a");
  e.frames(2);
  // Routine a counted once when it started and was stopped before any frame. Routine b counted
  // once at its start and twice more in the two frames.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  h.stopRoutine(hb);
  e.frames(2);
  EXPECT_EQ(b, 3);
}

TEST(DelayedCalls, FireAfterGameTimeAndCanBeCancelled) {
  test::Engine e;
  Host& h = createGameObject("h").addComponent<Host>();
  h.invoke("Tick", 0.1f);
  EXPECT_TRUE(h.isInvoking("Tick"));
  // 0.1 s is six frames of 1/60 s, so after five the call must still be pending; it fires in the
  // sixth.
  e.frames(5);
  EXPECT_TRUE(h.log.empty());
  e.frames(2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"tick@6"}));
  EXPECT_FALSE(h.isInvoking("Tick"));

  h.invoke("Tick", 0.1f);
  h.cancelInvoke("Tick");
  EXPECT_FALSE(h.isInvoking("Tick"));
  Time::setTimeScale(0.0f);
  h.invoke("Tick", 0.01f);
  e.frames(10);
  EXPECT_EQ(h.log.size(), 1u) << "time scale 0 holds delayed calls";
  Time::setTimeScale(1.0f);
  // One frame adds 1/60 s, about 0.017, which is past the 0.01 s delay.
  e.frames(1);
  EXPECT_EQ(h.log.size(), 2u);

  h.invoke("Tick", 0.05f, 0.05f);
  // The first call comes after 0.05 s, or three frames, and the rest at the same interval. They
  // are due at frames 3, 6, 9 and 12, so 13 frames give four calls, and 2 + 4 = 6.
  e.frames(13);
  EXPECT_EQ(h.log.size(), 6u);
  h.invoke("NotAMethod", 0.0f);
  EXPECT_FALSE(h.isInvoking("NotAMethod"));
}

}  // namespace

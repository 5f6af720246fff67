// The tether rule of the joint-break levels: a doll held up by one joint at its chest, with the
// break force every tether of those levels uses. The finger pulling the doll away snaps it
// within about a second; the doll hanging by it, limp, resting, or hit by a flying ball never
// does, at 30, 60 and 100 frames per second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "platform/core/runtime.h"
#include "platform/input/input_script.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/puppet/puppet.h"
#include "platform/storage/store.h"

using namespace engine;

namespace {

// The break force of every doll's tether in the joint-break levels (kit.TETHER_BREAK_FORCE).
constexpr float kTetherBreakForce = 1000.0f;

// What acts on the doll. Rest leaves it as the scene sets it up; Limp lowers its pin weight to
// 0.01; Bump does the same and throws the ball at 8 units a second along x; Pull drags it by a
// scripted finger. Pull alone is expected to break the joint.
enum class Load { Rest, Limp, Bump, Pull };

struct TetherCase {
  const char* name;
  Load load;
  double frameTime;
};

// Loads the doll scene at a chosen frame time. The store is declared before the runtime, so it is
// created first and destroyed last, and it is made current before the scene loads. The destructor
// clears the current pointer so that it does not outlive the store.
struct TetheredDoll {
  static RuntimeOptions options(double ft) {
    RuntimeOptions o;
    o.frameTime = ft;
    return o;
  }
  double frameTime;
  std::unique_ptr<Store> store = Store::inMemory();
  Runtime rt;
  Puppet* puppet;
  // A Ref and not a plain pointer, because the joint can be destroyed in mid-test and the loop has
  // to notice.
  Ref<FixedJoint> tether;
  explicit TetheredDoll(double ft) : frameTime(ft), rt(options(ft)) {
    Store::setCurrent(store.get());
    rt.loadSceneNow(std::string(SEAMS_TEST_ASSETS) + "/scenes/tethered_doll.json");
    puppet = findGameObject("Doll/Puppet")->getComponent<Puppet>();
    tether = findGameObject("Tether")->getComponent<FixedJoint>();
  }
  ~TetheredDoll() { Store::setCurrent(nullptr); }
  Vector2 onScreen(const Vector3& world) {
    Vector3 s;
    Screen::worldToScreenPoint(world, s);
    return Vector2(s);
  }
  Vector3 hips() { return puppet->muscles[0].body->position(); }
};

class Tether : public testing::TestWithParam<TetherCase> {};

TEST_P(Tether, OnlyTheFingersPullSnapsIt) {
  const TetherCase& c = GetParam();
  TetheredDoll d(c.frameTime);
  // Only prints the peak force and the snap time for tuning; the checks are the same with or
  // without it.
  const bool measuring = std::getenv("SEAMS_MEASURE_TETHER") != nullptr;
  d.tether->breakForce = kTetherBreakForce;
  const double settle = 0.5, touch = settle;
  // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not lose
  // one: 0.5 s at 1/30 is 15 frames, 4 s at 1/100 is 400.
  auto frames = [&](double s) { return static_cast<int>(s / c.frameTime + 0.5); };
  for (int i = 0; i < frames(settle); ++i) d.rt.frame();
  InputScript script;
  if (c.load == Load::Limp || c.load == Load::Bump) d.puppet->pinWeight = 0.01f;
  if (c.load == Load::Bump) {
    findGameObject("Ball")->getComponent<Rigidbody>()->setVelocity(Vector3(8.0f, 0.0f, 0.0f));
  }
  if (c.load == Load::Pull) {
    // Taken after settling, so the finger lands where the doll hangs now. The target is 1.5 units
    // across and 0.4 down in the world.
    const Vector2 from = d.onScreen(d.hips());
    const Vector2 to = d.onScreen(d.hips() + Vector3(1.5f, -0.4f, 0.0f));
    auto pt = [](Vector2 p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; };
    // The touch starts at 0.5 s and lasts 0.6 + 3.0 s, so it ends at 4.1 s, within the 4.5 s that
    // the test runs.
    script = InputScript::parse("{\"t\": " + std::to_string(touch) + ", \"drag\": {\"from\": " + pt(from) +
                                    ", \"to\": " + pt(to) + ", \"duration\": 0.6, \"hold\": 3.0}}",
                                "pull.jsonl");
    d.rt.setInputFeeder([&](InputState& in, double now) { script.feed(in, now); });
  }
  float peak = 0.0f;
  // Stays negative if the joint holds to the end, which is what every load but Pull expects.
  double snappedAt = -1.0;
  for (int i = 0; i < frames(4.0); ++i) {
    d.rt.frame();
    // A broken joint may be gone already or only marked for destruction. Both count, the first
    // such frame gives the time, and continue keeps the force from being read off a missing joint.
    if (!d.tether || d.tether->isBeingDestroyed()) {
      if (snappedAt < 0.0) snappedAt = (i + 1) * c.frameTime + settle - touch;
      continue;
    }
    peak = std::max(peak, glm::length(d.tether->currentForce()));
  }
  if (measuring) std::cout << "tether " << c.name << ": peak " << peak << " N, snapped at " << snappedAt << " s\n";
  if (c.load == Load::Pull) {
    ASSERT_GE(snappedAt, 0.0) << "the pull snaps the tether";
    EXPECT_LE(snappedAt, 1.2) << "within about a second of the touch";
  } else {
    EXPECT_LT(snappedAt, 0.0) << "snapped at " << snappedAt << " s";
  }
}

// Every load runs at all three frame rates. The 1.0 matters: 1 / 30 in integers would give a frame
// time of 0.
INSTANTIATE_TEST_SUITE_P(
    JointBreak, Tether,
    testing::Values(TetherCase{"Rest30", Load::Rest, 1.0 / 30}, TetherCase{"Rest60", Load::Rest, 1.0 / 60},
                    TetherCase{"Rest100", Load::Rest, 1.0 / 100}, TetherCase{"Limp30", Load::Limp, 1.0 / 30},
                    TetherCase{"Limp60", Load::Limp, 1.0 / 60}, TetherCase{"Limp100", Load::Limp, 1.0 / 100},
                    TetherCase{"Bump30", Load::Bump, 1.0 / 30}, TetherCase{"Bump60", Load::Bump, 1.0 / 60},
                    TetherCase{"Bump100", Load::Bump, 1.0 / 100}, TetherCase{"Pull30", Load::Pull, 1.0 / 30},
                    TetherCase{"Pull60", Load::Pull, 1.0 / 60}, TetherCase{"Pull100", Load::Pull, 1.0 / 100}),
    [](const testing::TestParamInfo<TetherCase>& i) { return std::string(i.param.name); });

}  // namespace

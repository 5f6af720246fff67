#pragma once
// Shared pieces of the engine unit tests: a recorder component that logs its lifecycle calls
// into one list, so that tests can compare orders.
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/engine.h"

namespace test {

inline std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

class Recorder : public engine::Component {
 public:
  std::string label = "r";
  int updates = 0;
  engine::Ref<engine::GameObject> other;
  engine::Ref<Recorder> peer;

  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    ++updates;
    if (logUpdates) note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) note("LateUpdate");
  }
  void FixedUpdate() override {
    if (logUpdates) note("FixedUpdate");
  }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void Ping() { note("Ping"); }
  void Say(std::string what) { note("Say " + what); }

  bool logUpdates = false;

  static void Register(engine::TypeBuilder<Recorder>& t) {
    t.field("label", &Recorder::label, "prefix of the calls this recorder notes");
    t.field("other", &Recorder::other, "an object reference for the tests");
    t.field("peer", &Recorder::peer, "a component reference for the tests");
    t.field("logUpdates", &Recorder::logUpdates, "note every update, late update and physics step too");
    t.method("Ping", &Recorder::Ping);
    t.method("Say", &Recorder::Say);
  }

 private:
  void note(const std::string& hook) { calls().push_back(label + "." + hook); }
};

// A runtime on the test fixtures' asset directory with the call list cleared.
struct Engine {
  engine::Runtime rt;
  static engine::RuntimeOptions options() {
    engine::RuntimeOptions o;
    o.assetDir = SEAMS_TEST_ASSETS;
    return o;
  }
  Engine() : rt(options()) { calls().clear(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame();
  }
};

}  // namespace test

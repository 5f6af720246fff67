/*
 * Settles the no-internet switch at start from one of three sources: the local test value, the
 * answer stored earlier, or a remote update still to come. The result goes to the static useNoNet,
 * which other code can read without an instance. Until an update arrives, useNoNet keeps the value
 * it had.
 */
#include "services/ab_test_controller.h"

#include "core/log_debug.h"
#include "core/prefs_keys.h"
#include "platform/services/analytics.h"
#include "platform/storage/player_prefs.h"
#include "services/progression_analytics.h"

using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;

namespace {
std::string useNoNetValue() { return engine::analytics::remoteConfigValue("UseNoNet", "1"); }
}  // namespace

void ABTestController::Awake() { ProgressionAnalytics::Initialize(); }

void ABTestController::Start() {
  // Test mode writes the value but not the received flag, so it does not count as an answer from
  // the service.
  if (isTestingNoNet) {
    SetInt(keys::useNoNetPrefs, testingNoNetValue);
    useNoNet = GetInt(keys::useNoNetPrefs);
    return;
  }
  if (HasKey(keys::ABTestFreeFlowBRecieved)) {
    LogDebug::ShowLog("ABTestFreeFlowBRecieved");
    // The installation keeps the group it was given: offline, the answer cannot come again.
    if (HasKey(keys::useNoNetPrefs)) useNoNet = GetInt(keys::useNoNetPrefs);
    return;
  }
  // The callback holds a bare this, so it is registered under this object and OnDestroy removes
  // it.
  engine::analytics::addRemoteConfigsUpdated(this, [this] { OnRemoteConfigsUpdateFreeFlowB(); });
  LogDebug::ShowLog("AB Testing FreeFlow B Getting...");
}

void ABTestController::OnDestroy() { engine::analytics::removeRemoteConfigsUpdated(this); }

void ABTestController::OnRemoteConfigsUpdateFreeFlowB() {
  LogDebug::ShowLog("ABResult = " + useNoNetValue());
  // The flag is stored whichever value arrived, so later launches take the stored branch in Start
  // and do not subscribe.
  SetInt(keys::ABTestFreeFlowBRecieved, 1);
  const std::string value = useNoNetValue();
  if (value == "1")
    SetInt(keys::useNoNetPrefs, 1);
  else if (value == "0")
    SetInt(keys::useNoNetPrefs, 0);
  useNoNet = GetInt(keys::useNoNetPrefs);
}

void ABTestController::Register(engine::TypeBuilder<ABTestController>& t) {
  t.field("isTestingNoNet", &ABTestController::isTestingNoNet,
          "local test mode: store testingNoNetValue instead of the remote value");
  t.field("testingNoNetValue", &ABTestController::testingNoNetValue, "the value stored in test mode");
}

ENGINE_COMPONENT(ABTestController)

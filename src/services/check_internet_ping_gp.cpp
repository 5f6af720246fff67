/*
 * Polls a ping once per frame until it answers or timeOut runs out, then hands the verdict to the
 * caller's action. CheckInternetConnection uses a fixed address and admits one check at a time;
 * CheckPing takes the caller's address and does not consult busy. PingFinished resets the shared
 * wait time.
 */
#include "services/check_internet_ping_gp.h"

void CheckInternetPing_GP::Awake() {
  if (!_instance) _instance = this;
}

void CheckInternetPing_GP::CheckInternetConnection(PingAction action) {
  // A call made meanwhile is dropped, and its action does not run.
  if (busy) return;
  busy = true;
  startRoutine(StartPing("8.8.8.8", std::move(action)), "StartPing");
}

void CheckInternetPing_GP::CheckPing(const std::string& ip, PingAction action) {
  startRoutine(StartPing(ip, std::move(action)), "StartPing");
}

engine::Routine CheckInternetPing_GP::StartPing(std::string ip, PingAction action) {
  const auto ping = std::make_shared<engine::Ping>(ip);
  while (!ping->isDone() && tempTime < timeOut) {
    tempTime += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
  }
  PingFinished(*ping, action);
}

void CheckInternetPing_GP::PingFinished(const engine::Ping& p, const PingAction& action) {
  // The limit is exclusive: 119 passes, 120 fails, and so does a negative time.
  const bool success = tempTime < timeOut && p.isDone() && p.time() >= 0 && p.time() < 120;
  // State is reset before the action runs, so the action may itself start the next check.
  busy = false;
  tempTime = 0.0f;
  if (action) action(success, p);
}

void CheckInternetPing_GP::Register(engine::TypeBuilder<CheckInternetPing_GP>& t) {
  t.field("timeOut", &CheckInternetPing_GP::timeOut,
          "how long a ping may take before the check counts as offline, seconds");
}

ENGINE_COMPONENT(CheckInternetPing_GP)

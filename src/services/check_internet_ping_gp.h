#pragma once
// CheckInternetPing_GP: measures real reachability with a ping. A ping counts as a success when
// it answers within timeOut seconds of game time and in less than 120 milliseconds.
#include <functional>
#include <memory>
#include <string>

#include "platform/device/ping.h"
#include "platform/engine.h"

class CheckInternetPing_GP : public engine::Component {
 public:
  using PingAction = std::function<void(bool success, const engine::Ping& ping)>;

  static inline engine::Ref<CheckInternetPing_GP> _instance;
  float timeOut = 1.0f;
  // Game seconds spent waiting for the current ping.
  float tempTime = 0.0f;
  // A ping started through CheckInternetConnection is running.
  bool busy = false;

  void Awake() override;

  void CheckInternetConnection(PingAction action);
  void CheckPing(const std::string& ip, PingAction action);
  engine::Routine StartPing(std::string ip, PingAction action);
  void PingFinished(const engine::Ping& p, const PingAction& action);

  static void Register(engine::TypeBuilder<CheckInternetPing_GP>& t);
};

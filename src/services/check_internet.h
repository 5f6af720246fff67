#pragma once
// CheckInternet: watches the network. The first check comes 5 seconds after start, then one
// every 10 seconds while the device is online. Offline, it shows the no-internet panel (when
// the A/B switch says so) and stops checking until the player presses Retry.
#include "core/singletons.h"
#include "platform/engine.h"

enum class ConnectionState { Connected = 0, NotConnected = 1 };

class CheckInternet : public PersistentSingleton<CheckInternet> {
 public:
  engine::Ref<engine::GameObject> PanelToShow;
  ConnectionState CurrentConnection = ConnectionState::Connected;
  // Real seconds before the next check.
  float waitTime = 5.0f;
  bool retryClicked = false;
  bool Running = false;

  void Start() override;

  void Retry();
  bool IsNetConnected() const { return CurrentConnection == ConnectionState::Connected; }
  void FirstEvent();
  engine::Routine CheckInternetConnection();

  static void Register(engine::TypeBuilder<CheckInternet>& t);
};

/*
 * Checks the connection in a chain of routines: an online result starts the next check, an offline
 * one ends the chain until Retry starts it again. Running tells whether a chain is alive and keeps
 * Retry from starting a second one. CurrentConnection holds the latest result, written by the
 * chain and by the single FirstEvent call.
 */
#include "services/check_internet.h"

#include "flow/splash_controller.h"
#include "platform/device/device.h"
#include "services/ab_test_controller.h"

ENGINE_ENUM(ConnectionState, {"Connected", ConnectionState::Connected}, {"NotConnected", ConnectionState::NotConnected})

void CheckInternet::Start() {
  startRoutine(CheckInternetConnection(), "CheckInternetConnection");
  invoke("FirstEvent", 5.0f);
}

void CheckInternet::FirstEvent() {
  // Sets the state only; the panel and the chain of checks are left alone.
  CurrentConnection = engine::Device::internetReachable() ? ConnectionState::Connected : ConnectionState::NotConnected;
}

engine::Routine CheckInternet::CheckInternetConnection() {
  // Covers the wait as well as the check, so a Retry during the wait is ignored.
  Running = true;
  // Real time, because a wait in game time would not end while the time scale is 0.
  co_await engine::WaitForSecondsRealtime{waitTime};
  if (engine::Device::internetReachable()) {
    Running = true;
    if (ABTestController::useNoNet == 1) {
      // Only the way back from the no-internet panel gives time back: on any other check the
      // time scale belongs to whoever set it (an open settings window holds the game at 0).
      const bool panelWasShown = PanelToShow && PanelToShow->activeSelf();
      if (PanelToShow) PanelToShow->setActive(false);
      if (panelWasShown && SplashController::IsPolicyCheck) engine::Time::setTimeScale(1.0f);
    }
    // Replaces the 5 seconds of the first check, or the 0.1 of a retry, with the regular interval.
    waitTime = 10.0f;
    if (CurrentConnection == ConnectionState::NotConnected) {
      CurrentConnection = ConnectionState::Connected;
      retryClicked = false;
    }
    startRoutine(CheckInternetConnection(), "CheckInternetConnection");
  } else {
    // The switch decides only about the panel; the chain stops here either way.
    if (ABTestController::useNoNet == 1 && PanelToShow) PanelToShow->setActive(true);
    Running = false;
    if (CurrentConnection == ConnectionState::Connected) CurrentConnection = ConnectionState::NotConnected;
    retryClicked = false;
  }
}

void CheckInternet::Retry() {
  if (Running) return;
  retryClicked = true;
  // Nearly immediate, so the player soon sees the result of the press.
  waitTime = 0.1f;
  startRoutine(CheckInternetConnection(), "CheckInternetConnection");
}

void CheckInternet::Register(engine::TypeBuilder<CheckInternet>& t) {
  t.field("PanelToShow", &CheckInternet::PanelToShow, "the no-internet panel");
  t.field("CurrentConnection", &CheckInternet::CurrentConnection, "the last known state of the connection");
  t.field("waitTime", &CheckInternet::waitTime, "wait before the next check, real-time seconds");
  t.method("Retry", &CheckInternet::Retry);
  t.method("FirstEvent", &CheckInternet::FirstEvent);
}

ENGINE_COMPONENT(CheckInternet)

/*
 * Starts PrefListner's scene reports on waking and sets its handler, then repeats the handler call
 * on timers.
 */
#include "services/use_of_pref_listner.h"

#include "services/pref_listner.h"

void UseOfPrefListner::Awake() {
  engine::dontDestroyOnLoad(gameObject());
  PrefListner::StartListening();
  PrefListner::SetHandler();
  // The handler is set at once and again after 1, 2 and 3 seconds; the wait time goes out only at
  // 1 second.
  invoke("SetWaitTimer", 1.0f);
  invoke("SetHandler", 2.0f);
  invoke("SetHandler", 3.0f);
}

void UseOfPrefListner::SetWaitTimer() {
  PrefListner::UpdateWaitTime(2300);
  PrefListner::SetHandler();
}

void UseOfPrefListner::SetHandler() { PrefListner::SetHandler(); }

void UseOfPrefListner::Register(engine::TypeBuilder<UseOfPrefListner>& t) {
  t.method("SetWaitTimer", &UseOfPrefListner::SetWaitTimer);
  t.method("SetHandler", &UseOfPrefListner::SetHandler);
}

ENGINE_COMPONENT(UseOfPrefListner)

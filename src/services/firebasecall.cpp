#include "services/firebasecall.h"

#include "core/log_debug.h"

void firebasecall::Awake() {
  engine::dontDestroyOnLoad(gameObject());
  if (Instance && Instance.get() != this) return;
  Instance = this;
  // The analytics client has no set-up step of its own yet: it is ready as soon as it exists.
  firebaseInitialized = true;
}

void firebasecall::OnDestroy() {
  if (Instance.get() == this) firebaseInitialized = false;
}

void firebasecall::Event(const std::string& name) {
  LogDebug::ShowLog(std::string(firebaseInitialized ? "True" : "False") + " " + name);
  if (!firebaseInitialized) return;
  engine::TraceEvent("analytics_event").str("service", "A").str("name", name);
}

void firebasecall::Event(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
  LogDebug::ShowLog(std::string(firebaseInitialized ? "True" : "False") + " " + name);
  if (!firebaseInitialized) return;
  engine::TraceEvent("analytics_event")
      .str("service", "A")
      .str("name", name)
      .pairs("parameters", {{parameterName, parameterValue}});
}

void firebasecall::Register(engine::TypeBuilder<firebasecall>&) {}

ENGINE_COMPONENT(firebasecall)

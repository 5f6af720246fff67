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

void firebasecall::AdImpressionEvent(const AdImpression& impression) {
  if (!firebaseInitialized) return;
  engine::TraceEvent("analytics_event")
      .str("service", "A")
      .str("name", "ad_impression")
      .pairs("parameters", {{"ad_platform", "AppLovin"},
                            {"ad_source", impression.NetworkName},
                            {"ad_unit_name", impression.AdUnitIdentifier},
                            {"ad_format", impression.AdFormat},
                            {"value", std::to_string(impression.Revenue)},
                            {"currency", "USD"}});
}

void firebasecall::Register(engine::TypeBuilder<firebasecall>&) {}

ENGINE_COMPONENT(firebasecall)

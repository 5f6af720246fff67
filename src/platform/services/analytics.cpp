/*
 * Passes events, user properties and attribution on to the event log and the trace. Nothing is
 * held here: the listeners, the collection switch and the attribution callback live in the current
 * ServicesModule. Initialising service C sets off a fetch, then an activation, then the listeners,
 * so one added after that chain has ended is not called for it. Attribution is JSON under one
 * state key, written by start and parsed again by each call of current.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/trace.h"
#include "platform/services/remote_config.h"
#include "platform/services/services_module.h"

namespace engine {

namespace {

const char* const kAttributionState = "attribution";

void traceEvent(AnalyticsService service, const std::string& name, const EventParameters& parameters) {
  TraceEvent e("analytics_event");
  e.str("service", analyticsServiceName(service)).str("name", name);
  if (!parameters.empty()) e.pairs("parameters", parameters);
}

// A fetch that does not complete ends the chain without telling anyone. The activation's own
// result is ignored, so listeners also run when it reports false. The callback holds config by
// reference, so it must outlive the fetch.
void fetchRemoteConfigsOfC() {
  RemoteConfig& config = ServicesModule::current().analyticsCConfig();
  config.fetch(std::chrono::seconds(0), [&config](TaskOutcome outcome) {
    if (outcome != TaskOutcome::Completed) return;
    config.activate([](bool) {
      // Looping over the copy keeps the iteration valid, but a listener removed during the round
      // is still called in it.
      const auto listeners = ServicesModule::current().remoteConfigsUpdated;  // a listener may leave
      for (const auto& [owner, fn] : listeners) fn();
    });
  });
}

// Parsing without exceptions turns empty or malformed text into a non-object, which gives a blank
// record. A missing key leaves its field empty.
AttributionRecord fromJson(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  AttributionRecord r;
  if (!j.is_object()) return r;
  r.trackerName = j.value("trackerName", "");
  r.network = j.value("network", "");
  r.campaign = j.value("campaign", "");
  r.adgroup = j.value("adgroup", "");
  r.creative = j.value("creative", "");
  return r;
}

// The keys must match those in fromJson, or stored fields read back empty.
std::string toJson(const AttributionRecord& r) {
  return nlohmann::json{{"trackerName", r.trackerName},
                        {"network", r.network},
                        {"campaign", r.campaign},
                        {"adgroup", r.adgroup},
                        {"creative", r.creative}}
      .dump();
}

}  // namespace

const char* analyticsServiceName(AnalyticsService service) {
  switch (service) {
    case AnalyticsService::A: return "A";
    case AnalyticsService::B: return "B";
    case AnalyticsService::C: return "C";
    case AnalyticsService::D: return "D";
    case AnalyticsService::Attribution: return "attribution";
  }
  return "?";
}

namespace analytics {

const char* platform() {
#if defined(__EMSCRIPTEN__)
  return "web";
#elif defined(__APPLE__)
  return "ios";
#else
  return "android";
#endif
}

void initialize(AnalyticsService service, const std::string& /*key*/, const std::string& /*secret*/) {
  traceEvent(service, "initialize", {});
  if (service == AnalyticsService::C) fetchRemoteConfigsOfC();
}

void logEvent(AnalyticsService service, const std::string& name, const EventParameters& parameters,
              const std::string& token) {
  ServicesModule& m = ServicesModule::current();
  // Leaves before both the log and the trace; user properties do not pass this switch.
  if (service == AnalyticsService::A && !m.collectionA) return;
  m.events().record(analyticsServiceName(service), name, parameters, token);
  traceEvent(service, name, parameters);
}

void setCollectionEnabled(bool on) { ServicesModule::current().collectionA = on; }

void setUserProperty(const std::string& name, const std::string& value) {
  // The prefix keeps properties apart from other state: "level" is stored as
  // "A.userProperty.level".
  ServicesModule::current().events().setState("A.userProperty." + name, value);
}

void addRemoteConfigsUpdated(const void* owner, std::function<void()> fn) {
  ServicesModule::current().remoteConfigsUpdated.emplace_back(owner, std::move(fn));
}

void removeRemoteConfigsUpdated(const void* owner) {
  // Removes every listener registered under this owner, not just one.
  std::erase_if(ServicesModule::current().remoteConfigsUpdated, [owner](const auto& l) { return l.first == owner; });
}

std::string remoteConfigValue(const std::string& key, const std::string& fallback) {
  const ConfigValue v = ServicesModule::current().analyticsCConfig().getValue(key);
  // A value from any other source yields the caller's fallback, while an empty remote string is
  // returned as it is.
  return v.source() == ValueSource::Remote ? v.stringValue() : fallback;
}

}  // namespace analytics

namespace attribution {

void start(const std::string& /*appToken*/, std::function<void()> attributionChanged) {
  ServicesModule& m = ServicesModule::current();
  // Set before the early return, so later launches install their callback too.
  m.attributionChanged = std::move(attributionChanged);
  if (m.events().hasState(kAttributionState)) return;
  // Nothing has claimed this installation: it came to the game by itself.
  m.events().setState(kAttributionState, toJson({"Organic", "Organic", "", "", ""}));
  // Posted after the state is stored, so the callback already finds the organic record through
  // current.
  m.queue()->post([] {
    if (auto& changed = ServicesModule::current().attributionChanged) changed();
  });
}

AttributionRecord current() { return fromJson(ServicesModule::current().events().state(kAttributionState)); }

}  // namespace attribution

}  // namespace engine

#pragma once
// The analytics and attribution clients: four analytics services A to D and one attribution
// service. Each event is stored in the event log of the data directory (EventLog), written to
// the trace as an "analytics_event" and, with a collector address set, exported. Keys and tokens
// given to the clients never reach the trace or the log.
#include <functional>
#include <string>

#include "platform/services/event_log.h"

namespace engine {

enum class AnalyticsService { A, B, C, D, Attribution };
// "A", "B", "C", "D", "attribution": the names in the event log and the trace.
const char* analyticsServiceName(AnalyticsService service);

namespace analytics {

// Starts a client with its keys (checked for presence only: this build has no remote account).
void initialize(AnalyticsService service, const std::string& key = {}, const std::string& secret = {});
// The event, its parameters in their order; the token only travels to the collector.
void logEvent(AnalyticsService service, const std::string& name, const EventParameters& parameters = {},
              const std::string& token = {});

// The platform whose settings the clients use: "android", "ios" or "web". The desktop build
// stands in for the phone and counts as "android".
const char* platform();

// Service A: events are dropped while collection is off (it is on from the start).
void setCollectionEnabled(bool on);
// Service A: a property of this user, kept in the event log's state.
void setUserProperty(const std::string& name, const std::string& value);

// Service C's remote values: fetched at its initialisation from the remote-configuration
// address. Listeners hear once the values have arrived, on the main thread.
void addRemoteConfigsUpdated(const void* owner, std::function<void()> fn);
void removeRemoteConfigsUpdated(const void* owner);
std::string remoteConfigValue(const std::string& key, const std::string& fallback);

}  // namespace analytics

// What the attribution service knows about where this installation came from.
struct AttributionRecord {
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
};

namespace attribution {

// Starts the client with the app token. `attributionChanged` runs on the main thread whenever
// the record changes; a new installation is attributed as organic on its first start.
void start(const std::string& appToken, std::function<void()> attributionChanged);
AttributionRecord current();

}  // namespace attribution

}  // namespace engine

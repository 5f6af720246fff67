/*
 * Sends level, advert-count and revenue events to the attribution service, and passes its
 * attribution reports on to listeners. Other code reaches the component through the static
 * Instance set in Awake, so it must have woken before they send. The listener list is static too,
 * so callbacks can be added before the component exists.
 */
#include "services/adjust_custom_event.h"

#include <string>

using engine::AnalyticsService;

namespace {

// One event with its token (a build setting) and one callback parameter.
void track(const char* tokenSetting, const char* parameter, int num) {
  // The parameter name doubles as the event name: level 7 started sends "level_started" with
  // level_started = "7", and the token is read from analytics.attribution.levelStartedToken.
  engine::analytics::logEvent(AnalyticsService::Attribution, parameter, {{parameter, std::to_string(num)}},
                              engine::Settings::getString(std::string("analytics.attribution.") + tokenSetting));
}

}  // namespace

// A component that wakes later replaces the earlier one.
void AdjustCustomEvent::Awake() { Instance = this; }

void AdjustCustomEvent::Start() {
  // The callback looks up Instance when a report arrives instead of capturing this, and drops the
  // report if there is none.
  engine::attribution::start(engine::Settings::getString("analytics.attribution.appToken"), [] {
    if (Instance) Instance->UpdateAttributes();
  });
}

void AdjustCustomEvent::SendLevelStarted(int num) { track("levelStartedToken", "level_started", num); }
void AdjustCustomEvent::SendLevelFinished(int num) { track("levelFinishedToken", "level_finished", num); }
void AdjustCustomEvent::SendAdsCountEvent(int num) { track("interstitialCountToken", "interstitial_count", num); }

void AdjustCustomEvent::SendMaxRevEvent(const std::string& adUnitId, const AdImpression& impressionData) {
  // to_string writes six decimals, so revenue of 0.0123 is sent as "0.012300". The revenue_unit
  // joins format and unit, as in "BANNER_" followed by the unit id.
  engine::analytics::logEvent(AnalyticsService::Attribution, "ad_revenue",
                              {{"source", "applovin_max_sdk"},
                               {"revenue", std::to_string(impressionData.Revenue)},
                               {"currency", "USD"},
                               {"network", impressionData.NetworkName},
                               {"ad_format", impressionData.AdFormat},
                               {"ad_unit_id", adUnitId},
                               {"revenue_unit", impressionData.AdFormat + "_" + adUnitId}});
}

void AdjustCustomEvent::UpdateAttributes() {
  // The start-up callback carries no record, so the current one is fetched here.
  const engine::AttributionRecord attribution = engine::attribution::current();
  if (!OnAttributionSuccess.empty()) OnAttributionSuccess.invoke(attribution);
}

void AdjustCustomEvent::Register(engine::TypeBuilder<AdjustCustomEvent>& t) {
  t.method("SendLevelStarted", &AdjustCustomEvent::SendLevelStarted);
  t.method("SendLevelFinished", &AdjustCustomEvent::SendLevelFinished);
  t.method("UpdateAttributes", &AdjustCustomEvent::UpdateAttributes);
}

ENGINE_COMPONENT(AdjustCustomEvent)

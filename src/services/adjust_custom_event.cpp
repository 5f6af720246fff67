#include "services/adjust_custom_event.h"

#include <string>

namespace {

void track(const char* parameter, int num) {
  engine::TraceEvent("analytics_event")
      .str("service", "attribution")
      .str("name", parameter)
      .pairs("parameters", {{parameter, std::to_string(num)}});
}

}  // namespace

void AdjustCustomEvent::Awake() { Instance = this; }

void AdjustCustomEvent::SendLevelStarted(int num) { track("level_started", num); }
void AdjustCustomEvent::SendLevelFinished(int num) { track("level_finished", num); }
void AdjustCustomEvent::SendAdsCountEvent(int num) { track("interstitial_count", num); }

void AdjustCustomEvent::SendMaxRevEvent(const std::string& adUnitId, const AdImpression& impressionData) {
  engine::TraceEvent("analytics_event")
      .str("service", "attribution")
      .str("name", "ad_revenue")
      .pairs("parameters", {{"source", "applovin_max_sdk"},
                            {"revenue", std::to_string(impressionData.Revenue)},
                            {"currency", "USD"},
                            {"network", impressionData.NetworkName},
                            {"ad_format", impressionData.AdFormat},
                            {"ad_unit_id", adUnitId},
                            {"revenue_unit", impressionData.AdFormat + "_" + adUnitId}});
}

void AdjustCustomEvent::Register(engine::TypeBuilder<AdjustCustomEvent>& t) {
  t.method("SendLevelStarted", &AdjustCustomEvent::SendLevelStarted);
  t.method("SendLevelFinished", &AdjustCustomEvent::SendLevelFinished);
}

ENGINE_COMPONENT(AdjustCustomEvent)

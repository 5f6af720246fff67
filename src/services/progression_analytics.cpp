/*
 * Turns typed progression and advert events into string key-value pairs and sends them to the
 * analytics service C.
 */
#include "services/progression_analytics.h"

#include "platform/services/analytics.h"

using engine::AnalyticsService;

void ProgressionAnalytics::Initialize() { engine::analytics::initialize(AnalyticsService::C); }

void ProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
  // A status other than Start is logged as Complete, so a new enumerator needs its own case here.
  engine::analytics::logEvent(
      AnalyticsService::C, "progression",
      {{"status", status == ProgressionStatus::Start ? "Start" : "Complete"}, {"progression", progression}});
}

void ProgressionAnalytics::NewAdEvent(AdAction action, AdKind type, const std::string& network,
                                      const std::string& placement) {
  // The same two-way choice applies here: FailedShow with RewardedVideo takes the second string of
  // each pair.
  engine::analytics::logEvent(AnalyticsService::C, "ad",
                              {{"action", action == AdAction::Show ? "Show" : "FailedShow"},
                               {"type", type == AdKind::Interstitial ? "Interstitial" : "RewardedVideo"},
                               {"network", network},
                               {"placement", placement}});
}

#include "services/progression_analytics.h"

#include "platform/engine.h"

void ProgressionAnalytics::Initialize() {
  engine::TraceEvent("analytics_event").str("service", "C").str("name", "initialize");
}

void ProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
  engine::TraceEvent("analytics_event")
      .str("service", "C")
      .str("name", "progression")
      .pairs("parameters",
             {{"status", status == ProgressionStatus::Start ? "Start" : "Complete"}, {"progression", progression}});
}

void ProgressionAnalytics::NewAdEvent(AdAction action, AdKind type, const std::string& network,
                                      const std::string& placement) {
  engine::TraceEvent("analytics_event")
      .str("service", "C")
      .str("name", "ad")
      .pairs("parameters", {{"action", action == AdAction::Show ? "Show" : "FailedShow"},
                            {"type", type == AdKind::Interstitial ? "Interstitial" : "RewardedVideo"},
                            {"network", network},
                            {"placement", placement}});
}

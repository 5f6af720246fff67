/*
 * Shapes game data into events for analytics service B. The calls that take a list go through
 * send, which packs the whole list into one "data" parameter, while AdRevenueReport sends separate
 * named parameters.
 */
#include "services/game_data_analytics.h"

#include "platform/services/analytics.h"

namespace {

void send(const std::string& name, const std::vector<std::string>& list) {
  engine::analytics::logEvent(engine::AnalyticsService::B, name, {{"data", GameDataAnalytics::NestedText(list)}});
}

}  // namespace

std::string GameDataAnalytics::NestedText(const std::vector<std::string>& list) {
  // Needed before the code below: back() is undefined on an empty list, and size() - 1 would wrap
  // to a huge count of braces.
  if (list.empty()) return {};
  std::string out;
  // Each element but the last opens an object, and the same number of braces closes them. For a,
  // b, c the loop gives {"a":{"b": and the rest adds "c"}}. A single element gets quotes but no
  // braces.
  for (size_t i = 0; i + 1 < list.size(); ++i) out += "{\"" + list[i] + "\":";
  out += "\"" + list.back() + "\"";
  out.append(list.size() - 1, '}');
  return out;
}

void GameDataAnalytics::CustomEvent(GameDataEventType type, const std::vector<std::string>& list) {
  send(type == GameDataEventType::GameData ? "GameData" : "Extras", list);
}

void GameDataAnalytics::ProgressionEvent(GameDataProgressionStatus status, const std::vector<std::string>& list) {
  // Must keep the order of GameDataProgressionStatus, whose value is the index: level_completed is
  // 1.
  static const char* const names[] = {"level_started", "level_completed", "level_failed"};
  send(names[static_cast<int>(status)], list);
}

void GameDataAnalytics::PlacementReport(const std::vector<std::string>& list) { send("Placements", list); }

void GameDataAnalytics::AdRevenueReport(const AdImpression& impression, AdFormat format) {
  engine::analytics::logEvent(engine::AnalyticsService::B, "ad_revenue",
                              {{"currency", "USD"},
                               {"revenue", std::to_string(impression.Revenue)},
                               {"network", impression.NetworkName},
                               {"ad_unit", impression.AdUnitIdentifier},
                               {"format", adFormatName(format)}});
}

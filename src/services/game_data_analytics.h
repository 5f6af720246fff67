#pragma once
// The wrapper of the game-data analytics service: it turns lists of strings into the compact
// nested text object the service takes ("Level_5", "Complete" -> {"Level_5":"Complete"}).
#include <string>
#include <vector>

#include "services/ad_impression.h"

enum class GameDataEventType { GameData, Extras };
enum class GameDataProgressionStatus { level_started, level_completed, level_failed };

class GameDataAnalytics {
 public:
  // {"s1":{"s2":"s3"}} for s1, s2, s3; no character is escaped; an empty list gives "".
  static std::string NestedText(const std::vector<std::string>& list);

  static void CustomEvent(GameDataEventType type, const std::vector<std::string>& list);
  static void ProgressionEvent(GameDataProgressionStatus status, const std::vector<std::string>& list);
  static void PlacementReport(const std::vector<std::string>& list);
  // The impression's revenue in US dollars with its details and format.
  static void AdRevenueReport(const AdImpression& impression, AdFormat format);
};

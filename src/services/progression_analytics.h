#pragma once
// The progression analytics service, called directly: level progression and advert events.
#include <string>

enum class ProgressionStatus { Start, Complete };
enum class AdAction { Show, FailedShow };
enum class AdKind { RewardedVideo, Interstitial };

class ProgressionAnalytics {
 public:
  static void Initialize();
  static void NewProgressionEvent(ProgressionStatus status, const std::string& progression);
  static void NewAdEvent(AdAction action, AdKind type, const std::string& network, const std::string& placement);
};

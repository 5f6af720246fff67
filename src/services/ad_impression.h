#pragma once
// What the advert SDK reports about one paid impression, and the advert format names the
// analytics senders use.
#include <string>

struct AdImpression {
  double Revenue = 0.0;  // US dollars
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string AdFormat;  // as the SDK names it: "BANNER", "INTER", "REWARDED", "APPOPEN"
};

enum class AdFormat { Banner, MREC, Interstitial, Rewarded, RewardedInt, AppOpen, NativeAd };

inline const char* adFormatName(AdFormat f) {
  static const char* const names[] = {"Banner",      "MREC",    "Interstitial", "Rewarded",
                                      "RewardedInt", "AppOpen", "NativeAd"};
  return names[static_cast<int>(f)];
}

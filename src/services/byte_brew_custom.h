#pragma once
// ByteBrewCustom: the sender of the custom-event analytics service. While active it also
// reports every attribution the attribution service hands out.
#include <string>

#include "platform/engine.h"
#include "platform/services/analytics.h"

enum class ByteBrewAdType { Interstitial, Reward, Banner, AppOpen };

class ByteBrewCustom : public engine::Component {
 public:
  // Starts the service with this platform's game identifier and key, when the settings enable it.
  void Start() override;
  void OnDisable() override;

  // A custom event named `modetype` with "LevelStatus" and "LevelNo".
  static void LevelProgressionCustomEvent(const std::string& modetype, const std::string& levelstatus, int LevelNo);
  static void Report_Placement(const std::string& AdFormat, const std::string& AdPlacement, const std::string& Sdk);
  static void Report_ThirdPartyAttribution(const std::string& network, const std::string& campaign,
                                           const std::string& adSet, const std::string& adGroup);
  // The attribution's creative is reported as the ad set.
  static void Report_ThirdPartyAttr(const engine::AttributionRecord& attribution);
  // The service's ad-tracking call for one paid impression.
  static void AdRevEvent(ByteBrewAdType adTypes, const std::string& adSdk, const std::string& AdUnitName,
                         const std::string& AdPlacement, double revenue);

  static void Register(engine::TypeBuilder<ByteBrewCustom>&) {}
};

#pragma once
// ByteBrewCustom: the sender of the custom-event analytics service.
#include <string>

#include "platform/engine.h"

enum class ByteBrewAdType { Interstitial, Reward, Banner, AppOpen };

class ByteBrewCustom : public engine::Component {
 public:
  void Start() override;

  // A custom event named `modetype` with "LevelStatus" and "LevelNo".
  static void LevelProgressionCustomEvent(const std::string& modetype, const std::string& levelstatus, int LevelNo);
  static void Report_Placement(const std::string& AdFormat, const std::string& AdPlacement, const std::string& Sdk);
  // The service's ad-tracking call for one paid impression.
  static void AdRevEvent(ByteBrewAdType adTypes, const std::string& adSdk, const std::string& AdUnitName,
                         const std::string& AdPlacement, double revenue);

  static void Register(engine::TypeBuilder<ByteBrewCustom>&) {}
};

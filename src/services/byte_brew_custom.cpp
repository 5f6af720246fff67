/*
 * Turns typed calls into named events for analytics service D, with every parameter sent as text.
 * Start initializes the service from the settings and subscribes the attribution report to
 * AdjustCustomEvent; OnDisable ends that subscription. The sending methods are static, so callers
 * need no instance of the component.
 */
#include "services/byte_brew_custom.h"

#include "services/adjust_custom_event.h"

using engine::AnalyticsService;

void ByteBrewCustom::Start() {
  // The platform's name is part of the settings keys: for a platform named "x" the switch is
  // "analytics.D.x.enabled", and the identifier and key sit beside it under the same prefix.
  const std::string platform = std::string("analytics.D.") + engine::analytics::platform();
  if (engine::Settings::getBool(platform + ".enabled")) {
    engine::analytics::initialize(AnalyticsService::D, engine::Settings::getString(platform + ".gameId"),
                                  engine::Settings::getString(platform + ".sdkKey"));
  }
  // Subscribed whether or not the settings enable the service. The handler is static, so `this`
  // serves only as the key under which OnDisable removes the entry.
  AdjustCustomEvent::OnAttributionSuccess.add(this, &ByteBrewCustom::Report_ThirdPartyAttr);
}

void ByteBrewCustom::OnDisable() { AdjustCustomEvent::OnAttributionSuccess.remove(this); }

void ByteBrewCustom::LevelProgressionCustomEvent(const std::string& modetype, const std::string& levelstatus,
                                                 int LevelNo) {
  engine::analytics::logEvent(AnalyticsService::D, modetype,
                              {{"LevelStatus", levelstatus}, {"LevelNo", std::to_string(LevelNo)}});
}

void ByteBrewCustom::Report_Placement(const std::string& AdFormat, const std::string& AdPlacement,
                                      const std::string& Sdk) {
  engine::analytics::logEvent(AnalyticsService::D, "Placements",
                              {{"AdFormat", AdFormat}, {"AdPlacement", AdPlacement}, {"Sdk", Sdk}});
}

void ByteBrewCustom::Report_ThirdPartyAttribution(const std::string& network, const std::string& campaign,
                                                  const std::string& adSet, const std::string& adGroup) {
  engine::analytics::logEvent(AnalyticsService::D, "ThirdPartyAttribution",
                              {{"Network", network}, {"Campaign", campaign}, {"AdSet", adSet}, {"AdGroup", adGroup}});
}

void ByteBrewCustom::Report_ThirdPartyAttr(const engine::AttributionRecord& attribution) {
  Report_ThirdPartyAttribution(attribution.network, attribution.campaign, attribution.creative, attribution.adgroup);
}

void ByteBrewCustom::AdRevEvent(ByteBrewAdType adTypes, const std::string& adSdk, const std::string& AdUnitName,
                                const std::string& AdPlacement, double revenue) {
  // Indexed by the enum's value, so the order must follow ByteBrewAdType: Banner is 2 and picks
  // "Banner". A new enumerator needs its entry here, or the lookup runs past the end.
  static const char* const types[] = {"Interstitial", "Reward", "Banner", "AppOpen"};
  // std::to_string keeps six decimals, so a revenue of 0.01234567 is sent as "0.012346".
  engine::analytics::logEvent(AnalyticsService::D, "ad_tracking",
                              {{"type", types[static_cast<int>(adTypes)]},
                               {"sdk", adSdk},
                               {"unit", AdUnitName},
                               {"placement", AdPlacement},
                               {"revenue", std::to_string(revenue)}});
}

ENGINE_COMPONENT(ByteBrewCustom)

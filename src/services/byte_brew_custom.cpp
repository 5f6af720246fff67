#include "services/byte_brew_custom.h"

void ByteBrewCustom::Start() { engine::TraceEvent("analytics_event").str("service", "D").str("name", "initialize"); }

void ByteBrewCustom::LevelProgressionCustomEvent(const std::string& modetype, const std::string& levelstatus,
                                                 int LevelNo) {
  engine::TraceEvent("analytics_event")
      .str("service", "D")
      .str("name", modetype)
      .pairs("parameters", {{"LevelStatus", levelstatus}, {"LevelNo", std::to_string(LevelNo)}});
}

void ByteBrewCustom::Report_Placement(const std::string& AdFormat, const std::string& AdPlacement,
                                      const std::string& Sdk) {
  engine::TraceEvent("analytics_event")
      .str("service", "D")
      .str("name", "Placements")
      .pairs("parameters", {{"AdFormat", AdFormat}, {"AdPlacement", AdPlacement}, {"Sdk", Sdk}});
}

void ByteBrewCustom::AdRevEvent(ByteBrewAdType adTypes, const std::string& adSdk, const std::string& AdUnitName,
                                const std::string& AdPlacement, double revenue) {
  static const char* const types[] = {"Interstitial", "Reward", "Banner", "AppOpen"};
  engine::TraceEvent("analytics_event")
      .str("service", "D")
      .str("name", "ad_tracking")
      .pairs("parameters", {{"type", types[static_cast<int>(adTypes)]},
                            {"sdk", adSdk},
                            {"unit", AdUnitName},
                            {"placement", AdPlacement},
                            {"revenue", std::to_string(revenue)}});
}

ENGINE_COMPONENT(ByteBrewCustom)

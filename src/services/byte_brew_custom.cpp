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

ENGINE_COMPONENT(ByteBrewCustom)

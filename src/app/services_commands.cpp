// The two commands around the services: `seams serve-config` and `seams events`.
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "platform/services/event_log.h"
#include "platform/services/http_client.h"

namespace seams {

namespace {

// "2026-12-23 01:15:27.042"
std::string localTime(double secondsSince1970) {
  const auto whole = static_cast<std::time_t>(secondsSince1970);
  std::tm tm{};
  localtime_r(&whole, &tm);
  char out[40];
  const size_t n = std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &tm);
  std::snprintf(out + n, sizeof out - n, ".%03d", static_cast<int>((secondsSince1970 - double(whole)) * 1000.0));
  return out;
}

// A value with blanks, quotes or nothing in it is written as a JSON string, so that every line
// reads back unambiguously.
std::string printable(const std::string& value) {
  const bool plain = !value.empty() && value.find_first_of(" \t\r\n\"=") == std::string::npos;
  return plain ? value : nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int serveConfig(const AppOptions& o) { return engine::http::serveFile(o.serveConfigFile, o.servePort); }

int printEvents(const AppOptions& o) {
  const std::string path = o.dataDir + "/events.db";
  if (!std::filesystem::exists(path)) {
    std::fprintf(stderr, "seams: no events stored in %s yet\n", o.dataDir.c_str());
    return 1;
  }
  std::vector<engine::StoredEvent> events;
  std::string error;
  if (!engine::EventLog::read(path, o.eventService, o.eventName, events, error)) {
    std::fprintf(stderr, "seams: cannot read %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  for (const engine::StoredEvent& e : events) {
    std::string line = localTime(e.time) + " " + e.service + " " + printable(e.name);
    for (const auto& [k, v] : e.parameters) line += " " + printable(k) + "=" + printable(v);
    std::printf("%s\n", line.c_str());
  }
  return 0;
}

}  // namespace seams

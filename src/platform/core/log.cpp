/*
 * Sends each message to the trace and then, unless logging is off, to stderr and an optional file.
 * All functions share one LogState, built on first use. Sinks are fixed when a logger is made
 * here, so changing the file means calling rebuild, while the on/off switch and console level take
 * effect directly.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>

#include "platform/core/trace.h"

namespace engine::log {

namespace {

struct LogState {
  bool enabled = true;
  Level consoleLevel = Level::Info;
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<spdlog::sinks::sink> file;

  LogState() {
    console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>(spdlog::color_mode::never);
    console->set_pattern("[%l] %v");
    rebuild();
  }
  void rebuild() {
    std::vector<spdlog::sink_ptr> sinks{console};
    if (file) sinks.push_back(file);
    logger = std::make_shared<spdlog::logger>("seams", sinks.begin(), sinks.end());
    // The logger passes info and above to both sinks; the console then filters by its own level.
    // With the console at Error, a warning still reaches the file.
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    console->set_level(toSpd(consoleLevel));
  }
  static spdlog::level::level_enum toSpd(Level l) {
    switch (l) {
      case Level::Info: return spdlog::level::info;
      case Level::Warning: return spdlog::level::warn;
      case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
  }
};

LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(Level l) {
  switch (l) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "info";
}

}  // namespace

void write(Level level, const std::string& message) {
  LogState& s = state();
  // Traced before the enabled check, so muted messages still appear in the trace, marked as
  // suppressed.
  TraceEvent("log").str("level", levelName(level)).str("message", message).flag("suppressed", !s.enabled);
  if (!s.enabled) return;
  s.logger->log(LogState::toSpd(level), message);
}

void info(const std::string& message) { write(Level::Info, message); }
void warning(const std::string& message) { write(Level::Warning, message); }
void error(const std::string& message) { write(Level::Error, message); }

void setEnabled(bool on) { state().enabled = on; }
bool enabled() { return state().enabled; }

void setFileDirectory(const std::string& dir) {
  LogState& s = state();
  // Dropped first, so an empty directory or a failed open leaves console output only.
  s.file.reset();
  if (!dir.empty()) {
    try {
      std::filesystem::create_directories(dir);
      // The true argument truncates an existing file, so each successful call starts an empty log.
      s.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(dir + "/seams.log", true);
      s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    } catch (const std::exception& e) {
      // Rebuilt before warning, so the message goes to a logger without the old file. It bypasses
      // write, and so also the enabled switch and the trace.
      s.rebuild();
      s.logger->warn("cannot write the log file in {}: {}", dir, e.what());
      return;
    }
  }
  s.rebuild();
}

void setConsoleLevel(Level level) {
  // Kept as well as applied, because rebuild sets the console level from this field.
  state().consoleLevel = level;
  state().console->set_level(LogState::toSpd(level));
}

}  // namespace engine::log

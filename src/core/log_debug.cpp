/*
 * Prefixes messages and sends them to the engine log; the routine is static, so callers need no
 * instance.
 */
#include "core/log_debug.h"

namespace {
const char* const kPrefix = "[seams] ";
}

void LogDebug::Awake() { engine::dontDestroyOnLoad(gameObject()); }

void LogDebug::ShowLog(const std::string& Logs, bool isError) {
  const std::string line = kPrefix + Logs;
  if (isError)
    engine::log::error(line);
  else
    engine::log::info(line);
}

ENGINE_COMPONENT(LogDebug)

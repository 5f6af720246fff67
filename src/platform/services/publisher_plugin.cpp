/*
 * Turns plugin calls into trace events through one shared recorder and names the host activity
 * with a fixed string.
 */
#include "platform/services/publisher_plugin.h"

#include "platform/core/trace.h"

namespace engine::publisher_plugin {

namespace {

void record(const std::string& method, const std::vector<std::string>& arguments, bool isStatic) {
  std::vector<std::pair<std::string, std::string>> numbered;
  // Arguments are keyed by position from zero: {"a", "b"} becomes 0=a, 1=b, and an empty list
  // leaves "arguments" out of the event.
  for (size_t i = 0; i < arguments.size(); ++i) numbered.emplace_back(std::to_string(i), arguments[i]);
  TraceEvent e("plugin_call");
  e.str("method", method).flag("static", isStatic);
  if (!numbered.empty()) e.pairs("arguments", numbered);
}

}  // namespace

std::string hostActivity() { return "seams.desktop.Activity"; }

void callStatic(const std::string& method) { record(method, {}, true); }

void call(const std::string& method, const std::vector<std::string>& arguments) { record(method, arguments, false); }

}  // namespace engine::publisher_plugin

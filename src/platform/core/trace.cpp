/*
 * Collects each event in a JSON object and writes it as one line when the event is destroyed. The
 * one open file is shared by all events, and whether it is open is checked both when an event
 * starts and when it ends. An event started with no file open stays empty: its setters do nothing
 * and it writes nothing, even if a file is opened meanwhile.
 */
#include "platform/core/trace.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/time.h"

namespace engine {

namespace {
struct TraceFile {
  std::FILE* file = nullptr;
  ~TraceFile() {
    if (file) std::fclose(file);
  }
};
TraceFile& traceFile() {
  static TraceFile t;
  return t;
}
}  // namespace

struct TraceEvent::Impl {
  // The ordered type keeps keys in insertion order, so each line begins with type, frame and t.
  nlohmann::ordered_json j;
};

TraceEvent::TraceEvent(const char* type) {
  if (!traceFile().file) return;
  impl_ = std::make_unique<Impl>();
  impl_->j["type"] = type;
  impl_->j["frame"] = Time::frameCount();
  impl_->j["t"] = Time::unscaledTime();
}

TraceEvent::~TraceEvent() {
  if (!impl_ || !traceFile().file) return;
  // Indent -1 keeps the output on one line. Invalid UTF-8 is replaced, since the default handler
  // would throw, here out of a destructor.
  const std::string line = impl_->j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fwrite(line.data(), 1, line.size(), traceFile().file);
  std::fputc('\n', traceFile().file);
}

TraceEvent& TraceEvent::str(const char* key, const std::string& value) {
  if (impl_) impl_->j[key] = value;
  return *this;
}
TraceEvent& TraceEvent::num(const char* key, double value) {
  if (impl_) impl_->j[key] = value;
  return *this;
}
TraceEvent& TraceEvent::integer(const char* key, std::int64_t value) {
  if (impl_) impl_->j[key] = value;
  return *this;
}
TraceEvent& TraceEvent::flag(const char* key, bool value) {
  if (impl_) impl_->j[key] = value;
  return *this;
}
TraceEvent& TraceEvent::pairs(const char* key, const std::vector<std::pair<std::string, std::string>>& values) {
  if (!impl_) return *this;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // The list is an array, so each pair becomes a two-element array such as ["a","1"], and repeated
  // keys survive.
  for (const auto& [k, v] : values) list.push_back({k, v});
  impl_->j[key] = std::move(list);
  return *this;
}

namespace trace {
bool open(const std::string& path) {
  close();
  if (path.empty()) return true;
  traceFile().file = std::fopen(path.c_str(), "w");
  return traceFile().file != nullptr;
}
void close() {
  if (traceFile().file) std::fclose(traceFile().file);
  // Must be cleared, or the TraceFile destructor would close the same file again at exit.
  traceFile().file = nullptr;
}
bool active() { return traceFile().file != nullptr; }
void flush() {
  if (traceFile().file) std::fflush(traceFile().file);
}
}  // namespace trace

}  // namespace engine

#pragma once
// The trace: one JSON object per line for each engine-level event, for tests and tools.
// docs/trace.md fixes the schema; changes are additive.
//
//   engine::TraceEvent("scene_loaded").str("name", name).num("index", index);
//
// The event is written when the builder goes out of scope. With no trace file open, building
// an event costs next to nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TraceEvent {
 public:
  explicit TraceEvent(const char* type);
  ~TraceEvent();
  TraceEvent(const TraceEvent&) = delete;
  TraceEvent& operator=(const TraceEvent&) = delete;

  TraceEvent& str(const char* key, const std::string& value);
  TraceEvent& num(const char* key, double value);
  TraceEvent& integer(const char* key, std::int64_t value);
  TraceEvent& flag(const char* key, bool value);
  // A list of key/value pairs, kept in order.
  TraceEvent& pairs(const char* key, const std::vector<std::pair<std::string, std::string>>& values);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace trace {
// Opens (truncates) the trace file; empty path closes it. Returns false if it cannot be opened.
bool open(const std::string& path);
void close();
bool active();
void flush();
}  // namespace trace

}  // namespace engine

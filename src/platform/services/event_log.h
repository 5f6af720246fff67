#pragma once
// EventLog: every analytics and attribution event the game reports, kept in an SQLite file of
// its own in the data directory (events.db, next to the store). When a collector address is set
// ("analytics.collectorUrl") a background thread sends the events that are not yet exported in
// batches (POST of JSON), backing off 1, 2, 4 ... up to 60 s while the collector cannot be
// reached. An event is marked exported only once the collector answered 2xx, so nothing stored is
// ever lost; as the answer can be lost after the collector took a batch, each exported event
// carries an id that stays the same at every send ("eventId"), for the collector to drop what it
// already has. A damaged file is moved aside like a damaged store. docs/services.md describes the
// file and the batches.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct StoredEvent {
  std::int64_t id = 0;
  double time = 0.0;  // seconds since 1970, UTC
  std::string session;
  std::string service;
  std::string name;
  EventParameters parameters;
  bool exported = false;
};

class EventLog {
 public:
  // Never fails: a file that cannot be opened is logged and the events are kept in memory.
  // An empty path keeps them in memory; an empty collector address exports nothing.
  EventLog(const std::string& path, const std::string& collectorUrl);
  ~EventLog();  // stops the export thread, cutting a request in flight short after kExitWait
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Stores one event of this launch's session. The token (attribution events) goes to the
  // collector with it and nowhere else.
  void record(const std::string& service, const std::string& name, const EventParameters& parameters,
              const std::string& token = {});
  std::vector<StoredEvent> events() const;
  const std::string& session() const { return session_; }

  // The client's own small state kept with the events (the attribution record, user properties).
  std::string state(const std::string& key) const;
  bool hasState(const std::string& key) const;
  void setState(const std::string& key, const std::string& value);

  // The events of a file written by the game, oldest first; a filter that is empty matches all.
  // Returns false with the reason when the file cannot be read.
  static bool read(const std::string& path, const std::string& service, const std::string& name,
                   std::vector<StoredEvent>& out, std::string& error);

  static constexpr int kBatchSize = 100;
  static constexpr int kMaxBackoffSeconds = 60;
  // Bounds a whole export request, however slowly the collector answers.
  static constexpr int kTimeoutSeconds = 3;
  // How long the end of a launch waits for an export in flight.
  static constexpr std::chrono::milliseconds kExitWait{1000};

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string session_;
};

}  // namespace engine

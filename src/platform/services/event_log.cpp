#include "platform/services/event_log.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/http_client.h"
#include "platform/storage/browser_store.h"
#include "platform/storage/move_aside.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/eventloop.h>
#endif

namespace engine {

namespace {

using Json = nlohmann::json;

// Settings of the connection, and of the file when it is new.
const char* const kSettings =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    // Written at the end and read in order: a small page cache keeps memory flat as the log grows.
    "PRAGMA cache_size=-128;";
const char* const kSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL,"
    " session TEXT NOT NULL, service TEXT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL,"
    " token TEXT NOT NULL DEFAULT '', exported INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS events_pending ON events (exported, id);"
    "CREATE TABLE IF NOT EXISTS state (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "COMMIT;";

// Where waiting could deadlock SQLite gives up at once, without the busy handler: two processes
// turning one new file to WAL, say. Trying again a moment later gets through.
int execPatiently(sqlite3* db, const char* sql) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (;;) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    const int primary = code & 0xff;
    if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= until) {
      return code;
    }
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string newSession() {
  std::random_device rd;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string s;
  for (int i = 0; i < 16; ++i) s += "0123456789abcdef"[digit(rd)];
  return s;
}

double now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

std::string text(sqlite3_stmt* s, int column) {
  const unsigned char* t = sqlite3_column_text(s, column);
  return t ? reinterpret_cast<const char*>(t) : "";
}

// The parameters column: a JSON array of [name, value] pairs, in their order.
std::string encode(const EventParameters& parameters) {
  Json a = Json::array();
  for (const auto& [k, v] : parameters) a.push_back(Json::array({k, v}));
  return a.dump(-1, ' ', false, Json::error_handler_t::replace);
}

EventParameters decode(const std::string& column) {
  EventParameters out;
  const Json a = Json::parse(column, nullptr, false);
  if (!a.is_array()) return out;
  for (const Json& p : a) {
    if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string()) out.emplace_back(p[0], p[1]);
  }
  return out;
}

// One prepared statement, finalised on every path; or one of the connection's kept statements,
// reset for another use when done with.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  explicit Statement(sqlite3_stmt* kept) : s_(kept), kept_(true) {}
  ~Statement() {
    if (kept_) {
      sqlite3_reset(s_);
      sqlite3_clear_bindings(s_);
    } else {
      sqlite3_finalize(s_);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  explicit operator bool() const { return s_ != nullptr; }
  sqlite3_stmt* get() const { return s_; }
  void bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  void bind(int i, double v) { sqlite3_bind_double(s_, i, v); }
  void bind(int i, std::int64_t v) { sqlite3_bind_int64(s_, i, v); }
  bool step() { return sqlite3_step(s_) == SQLITE_ROW; }
  bool run() { return sqlite3_step(s_) == SQLITE_DONE; }

 private:
  sqlite3_stmt* s_ = nullptr;
  bool kept_ = false;
};

StoredEvent row(sqlite3_stmt* s) {
  StoredEvent e;
  e.id = sqlite3_column_int64(s, 0);
  e.time = sqlite3_column_double(s, 1);
  e.session = text(s, 2);
  e.service = text(s, 3);
  e.name = text(s, 4);
  e.parameters = decode(text(s, 5));
  e.exported = sqlite3_column_int(s, 6) != 0;
  return e;
}

const char* const kSelect = "SELECT id, time, session, service, name, parameters, exported, token FROM events";
const char* const kInsert = "INSERT INTO events (time, session, service, name, parameters, token) VALUES (?,?,?,?,?,?)";
const char* const kGetState = "SELECT value FROM state WHERE key = ?";
const char* const kHasState = "SELECT 1 FROM state WHERE key = ?";
// A value that is already stored writes nothing: at every launch the services set the same user
// properties again, and a write would cost the log's first commit of the run (syncs of the
// journal and its directory) on the main thread.
const char* const kSetState =
    "INSERT INTO state (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value";

}  // namespace

struct EventLog::Impl {
  mutable std::mutex dbMutex;  // the export thread shares the connection
  sqlite3* db = nullptr;
  // The statements of the calls the game makes while it plays, prepared once when the file is
  // open, so that an event (many come at a win) does not compile its SQL again.
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* getState = nullptr;
  sqlite3_stmt* hasState = nullptr;
  sqlite3_stmt* setState = nullptr;

  void prepareKept() {
    for (auto [sql, stmt] : {std::pair{kInsert, &insert}, std::pair{kGetState, &getState},
                             std::pair{kHasState, &hasState}, std::pair{kSetState, &setState}}) {
      sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    }
  }

  // Inserts one event; false (logged) when SQLite refused it. Holds dbMutex.
  bool insertNow(double time, const std::string& session, const std::string& service, const std::string& name,
                 const EventParameters& parameters, const std::string& token) {
    std::lock_guard lock(dbMutex);
    Statement s(insert);
    s.bind(1, time);
    s.bind(2, session);
    s.bind(3, service);
    s.bind(4, name);
    s.bind(5, encode(parameters));
    s.bind(6, token);
    if (s.run()) return true;
    log::error(std::string("cannot store an analytics event: ") + sqlite3_errmsg(db));
    return false;
  }

  void exportSoonAfterWrite();

#if !defined(__EMSCRIPTEN__)
  // Events are written on a thread of their own, in the order they were recorded, so that a
  // frame that reports many (a win) does not wait for SQLite. Every read of the log waits for
  // the events recorded before it (`drain`); closing the log writes what is still queued.
  struct Queued {
    double time;
    std::string service, name, token;
    EventParameters parameters;
  };
  std::thread writer;
  std::mutex queueMutex;
  std::condition_variable queued;   // the writer has work, or is to stop
  std::condition_variable written;  // the queue went empty
  std::deque<Queued> queue;
  bool writing = false;
  bool writerStop = false;
  const std::string* sessionOf = nullptr;

  void writeLoop() {
    std::unique_lock lock(queueMutex);
    for (;;) {
      queued.wait(lock, [&] { return writerStop || !queue.empty(); });
      if (queue.empty()) return;  // stopped with nothing left
      Queued e = std::move(queue.front());
      queue.pop_front();
      writing = true;
      lock.unlock();
      const bool stored = insertNow(e.time, *sessionOf, e.service, e.name, e.parameters, e.token);
      if (stored) exportSoonAfterWrite();
      lock.lock();
      writing = false;
      if (queue.empty()) written.notify_all();
    }
  }

  void drain() {
    std::unique_lock lock(queueMutex);
    written.wait(lock, [&] { return queue.empty() && !writing; });
  }

  void stopWriter() {
    if (!writer.joinable()) return;
    {
      std::lock_guard lock(queueMutex);
      writerStop = true;
    }
    queued.notify_all();
    writer.join();
  }
#else
  void drain() {}
  void stopWriter() {}
#endif

  std::string collector;
  std::thread exporter;
  std::mutex wakeMutex;
  std::condition_variable wake;
  bool stop = false;
  bool pending = true;  // events of earlier launches may still wait
  http::Cutoff cutoff;

  ~Impl() {
#if defined(__EMSCRIPTEN__)
    // A request in flight answers no one; what the collector has not confirmed stays stored.
    if (retryTimer) emscripten_clear_timeout(retryTimer);
    alive.reset();
#endif
    stopWriter();  // what was recorded is stored before the export's last chance
    // An export in flight gets a moment to finish; what the collector has not confirmed by then
    // stays stored for the next launch.
    cutoff.bringForward(http::Cutoff::Clock::now() + kExitWait);
    {
      std::lock_guard lock(wakeMutex);
      stop = true;
    }
    wake.notify_all();
    if (exporter.joinable()) exporter.join();
    for (sqlite3_stmt* s : {insert, getState, hasState, setState}) sqlite3_finalize(s);
    sqlite3_close(db);
#if defined(__EMSCRIPTEN__)
    keepStoreInBrowser();  // closing folds the write-ahead log into the file
#endif
  }

  // A file that SQLite finds damaged, or that is not an event log of this game, is moved aside and
  // replaced, as the store does it. Anything else (a full disk, a read-only file, a lock held too
  // long) leaves the file for a later launch and keeps this launch's events in memory.
  bool open(const std::string& path) {
    std::string problem;
    int code = attach(path, problem);
    if (damaged(code)) {
      std::string error;
      const std::string aside = moveAside(path, error);
      if (aside.empty()) {
        log::error("event log " + path + ": " + problem + "; cannot move it aside: " + error);
      } else {
        log::warning("event log " + path + ": " + problem + "; moved it to " + aside + " and started a new log");
        code = attach(path, problem);
      }
    }
    if (code == SQLITE_OK) return true;
    log::error("cannot use the event store " + path + ": " + problem + "; this launch's events are kept in memory");
    return false;
  }

  static bool damaged(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

  // SQLITE_OK with `db` open, or the reason it is not.
  int attach(const std::string& path, std::string& problem) {
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
      // Before the schema: a second process creating the same new file has to wait, not fail.
      sqlite3_busy_timeout(db, 2000);
      // Until the file has passed the checks it stays exactly as it was found.
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      code = execPatiently(db, kSettings);
      if (code == SQLITE_OK) code = execPatiently(db, kSchema);
      // The tables exist but are not the ones the schema would make.
      if (code == SQLITE_ERROR) {
        problem = std::string("not an event log of this game: ") + sqlite3_errmsg(db);
        code = SQLITE_CORRUPT;
      } else if (code != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
      }
    } else {
      problem = db ? sqlite3_errmsg(db) : "out of memory";
    }
    if (code == SQLITE_OK) code = check(problem);
    if (code == SQLITE_OK) {
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      return code;
    }
    sqlite3_close(db);
    db = nullptr;
    return code;
  }

  int check(std::string& problem) {
    {
      Statement s(db, "PRAGMA quick_check");
      if (!s || !s.step()) {
        problem = sqlite3_errmsg(db);
        return sqlite3_errcode(db) == SQLITE_OK ? SQLITE_CORRUPT : sqlite3_errcode(db);
      }
      if (text(s.get(), 0) != "ok") {
        problem = "quick_check: " + text(s.get(), 0);
        return SQLITE_CORRUPT;
      }
    }
    for (const std::string& sql : {std::string(kSelect), std::string(kInsert)}) {
      if (!Statement(db, sql.c_str())) {
        problem = std::string("not an event log of this game: ") + sqlite3_errmsg(db);
        return SQLITE_CORRUPT;
      }
    }
    // SQLite opens a write-protected file for reading only, without saying so.
    if (sqlite3_db_readonly(db, "main") == 1) {
      problem = "the file is read-only";
      return SQLITE_READONLY;
    }
    return SQLITE_OK;
  }

  // The next batch that waits for the collector, as the JSON the collector receives.
  std::vector<std::int64_t> nextBatch(std::string& body) {
    std::lock_guard lock(dbMutex);
    Statement s(db, (std::string(kSelect) + " WHERE exported = 0 ORDER BY id LIMIT ?").c_str());
    s.bind(1, static_cast<std::int64_t>(kBatchSize));
    std::vector<std::int64_t> ids;
    Json events = Json::array();
    while (s.step()) {
      const StoredEvent e = row(s.get());
      Json pairs = Json::array();
      for (const auto& [k, v] : e.parameters) pairs.push_back(Json::array({k, v}));
      Json j{{"id", e.id},           {"eventId", e.session + "-" + std::to_string(e.id)},
             {"time", e.time},       {"session", e.session},
             {"service", e.service}, {"name", e.name},
             {"parameters", pairs}};
      if (const std::string token = text(s.get(), 7); !token.empty()) j["token"] = token;
      events.push_back(std::move(j));
      ids.push_back(e.id);
    }
    body = Json{{"events", events}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    return ids;
  }

  void markExported(const std::vector<std::int64_t>& ids) {
    std::lock_guard lock(dbMutex);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Statement s(db, "UPDATE events SET exported = 1 WHERE id = ?");
    for (std::int64_t id : ids) {
      sqlite3_reset(s.get());
      s.bind(1, id);
      s.run();
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }

  void exportLoop() {
    int backoff = 1;
    std::unique_lock lock(wakeMutex);
    while (!stop) {
      if (!pending) {
        wake.wait(lock, [&] { return stop || pending; });
        continue;
      }
      pending = false;
      lock.unlock();
      std::string body;
      const std::vector<std::int64_t> ids = nextBatch(body);
      const bool sent = ids.empty() || http::postJson(collector, body, kTimeoutSeconds, &cutoff).ok();
      if (sent && !ids.empty()) markExported(ids);
      lock.lock();
      if (sent) {
        backoff = 1;
        pending = pending || ids.size() == static_cast<size_t>(kBatchSize);
        continue;
      }
      pending = true;  // the batch is still there
      wake.wait_for(lock, std::chrono::seconds(backoff), [&] { return stop; });
      backoff = std::min(backoff * 2, kMaxBackoffSeconds);
    }
  }

#if defined(__EMSCRIPTEN__)
  // The browser build has no export thread: the same loop runs on the main thread as a chain of
  // the page's requests and timers. One batch is out at a time; the events of one frame go
  // together, as the next batch starts from the page's event loop, after the frame.
  std::shared_ptr<int> alive = std::make_shared<int>();
  bool sending = false;
  long retryTimer = 0;
  int retryBackoff = 1;
  bool failing = false;  // the last batch was not taken: said once in the log, until one is

  void exportSoon(int seconds) {
    if (sending || retryTimer) return;
    retryTimer = emscripten_set_timeout(
        [](void* p) {
          Impl* self = static_cast<Impl*>(p);
          self->retryTimer = 0;
          self->exportNext();
        },
        seconds * 1000.0, this);
  }

  void exportNext() {
    if (!pending || sending) return;
    pending = false;
    std::string body;
    std::vector<std::int64_t> ids = nextBatch(body);
    if (ids.empty()) return;
    sending = true;
    http::postJsonAsync(collector, body, kTimeoutSeconds,
                        [this, alive = std::weak_ptr<int>(alive), ids = std::move(ids)](http::Result r) {
                          if (!alive.expired()) exported(ids, r);
                        });
  }

  void exported(const std::vector<std::int64_t>& ids, const http::Result& r) {
    sending = false;
    if (r.ok()) {
      markExported(ids);
      keepStoreInBrowser();
      if (failing) log::info("analytics events exported again to " + collector);
      failing = false;
      retryBackoff = 1;
      pending = pending || ids.size() == static_cast<size_t>(kBatchSize);
      if (pending) exportSoon(0);
      return;
    }
    if (!failing) {
      const std::string why = r.status ? "the collector answered " + std::to_string(r.status) : r.error;
      log::info("analytics events not exported: " + why + "; they stay stored and are sent again");
    }
    failing = true;
    pending = true;  // the batch is still there
    exportSoon(retryBackoff);
    retryBackoff = std::min(retryBackoff * 2, kMaxBackoffSeconds);
  }
#endif
};

EventLog::EventLog(const std::string& path, const std::string& collectorUrl)
    : impl_(std::make_unique<Impl>()), session_(newSession()) {
  if (!path.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  }
  if ((path.empty() || !impl_->open(path)) && !impl_->open(":memory:")) return;
#if defined(__EMSCRIPTEN__)
  sqlite3_exec(impl_->db, kBrowserJournalSettings, nullptr, nullptr, nullptr);
#endif
  impl_->prepareKept();
  impl_->collector = collectorUrl;
#if defined(__EMSCRIPTEN__)
  if (!collectorUrl.empty()) impl_->exportSoon(0);
#else
  if (!collectorUrl.empty()) impl_->exporter = std::thread([impl = impl_.get()] { impl->exportLoop(); });
  if (impl_->insert) {
    impl_->sessionOf = &session_;
    impl_->writer = std::thread([impl = impl_.get()] { impl->writeLoop(); });
  }
#endif
}

// Tells the export that an event is waiting (the browser's export runs from the page's loop).
void EventLog::Impl::exportSoonAfterWrite() {
#if defined(__EMSCRIPTEN__)
  // The page can be closed at any moment: the event is kept in the browser like a save (the
  // events of one frame, as a win brings many, in one write-back when the frame ends).
  keepStoreInBrowser();
  if (collector.empty()) return;
  pending = true;
  exportSoon(0);
#else
  if (collector.empty()) return;
  {
    std::lock_guard lock(wakeMutex);
    pending = true;
  }
  wake.notify_one();
#endif
}

// The writer stops first: it reads this log's session.
EventLog::~EventLog() { impl_->stopWriter(); }

void EventLog::record(const std::string& service, const std::string& name, const EventParameters& parameters,
                      const std::string& token) {
  if (!impl_->insert) return;
  const double time = now();  // the moment of the event, however long the write waits
#if defined(__EMSCRIPTEN__)
  if (impl_->insertNow(time, session_, service, name, parameters, token)) impl_->exportSoonAfterWrite();
#else
  {
    std::lock_guard lock(impl_->queueMutex);
    impl_->queue.push_back({time, service, name, token, parameters});
  }
  impl_->queued.notify_one();
#endif
}

std::vector<StoredEvent> EventLog::events() const {
  impl_->drain();
  std::lock_guard lock(impl_->dbMutex);
  std::vector<StoredEvent> out;
  if (!impl_->db) return out;
  Statement s(impl_->db, (std::string(kSelect) + " ORDER BY id").c_str());
  while (s.step()) out.push_back(row(s.get()));
  return out;
}

std::string EventLog::state(const std::string& key) const {
  impl_->drain();
  std::lock_guard lock(impl_->dbMutex);
  if (!impl_->getState) return {};
  Statement s(impl_->getState);
  s.bind(1, key);
  return s.step() ? text(s.get(), 0) : std::string();
}

bool EventLog::hasState(const std::string& key) const {
  impl_->drain();
  std::lock_guard lock(impl_->dbMutex);
  if (!impl_->hasState) return false;
  Statement s(impl_->hasState);
  s.bind(1, key);
  return s.step();
}

void EventLog::setState(const std::string& key, const std::string& value) {
  impl_->drain();
  std::lock_guard lock(impl_->dbMutex);
  if (!impl_->setState) return;
  Statement s(impl_->setState);
  s.bind(1, key);
  s.bind(2, value);
  s.run();
#if defined(__EMSCRIPTEN__)
  keepStoreInBrowser();
#endif
}

bool EventLog::read(const std::string& path, const std::string& service, const std::string& name,
                    std::vector<StoredEvent>& out, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return false;
  }
  bool ok = false;
  {
    Statement s(
        db, (std::string(kSelect) + " WHERE (?1 = '' OR service = ?1) AND (?2 = '' OR name = ?2) ORDER BY id").c_str());
    if (s) {
      s.bind(1, service);
      s.bind(2, name);
      int rc;
      while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) out.push_back(row(s.get()));
      ok = rc == SQLITE_DONE;
    }
    if (!ok) error = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return ok;
}

}  // namespace engine

#include "platform/storage/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <variant>

#include "platform/core/log.h"
#include "platform/core/trace.h"
#include "platform/storage/browser_store.h"
#include "platform/storage/move_aside.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;

// Values of prefs.kind.
constexpr int kKindInt = 1;
constexpr int kKindString = 2;

// The user_version that kCreateSchema sets.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);"
    "PRAGMA user_version = 1;";
// PRAGMA table_info(prefs) of kCreateSchema as "name type notnull pk|". Compared column by column
// rather than as CREATE text, so rewording kCreateSchema cannot turn existing stores into
// "corrupt" ones.
constexpr const char* kExpectedColumns = "key TEXT 1 1|kind INTEGER 1 0|ivalue INTEGER 0 0|svalue TEXT 0 0|";

// Long enough to ride out a save by a second instance of the game, short enough not to stall.
constexpr int kBusyTimeoutMs = 250;

Store* currentStore = nullptr;

class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // SQLite read the file and found it damaged, or it is not a store of this game. Anything else
  // (a full disk, an I/O error, a lock held by another connection, a read-only file) says nothing
  // about the player's progress in it.
  bool damaged() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  }
  bool busy() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  }

 private:
  int code_;
};

[[noreturn]] void fail(sqlite3* db, int code, const std::string& what) {
  throw SqlError(code, what + ": " + sqlite3_errmsg(db));
}

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

void exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(db, rc, sql);
}

// Where waiting could deadlock SQLite gives up at once, without the busy handler: two processes
// turning one new file to WAL, say. Trying again a moment later gets through.
void execPatiently(sqlite3* db, const char* sql) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (;;) {
    try {
      exec(db, sql);
      return;
    } catch (const SqlError& e) {
      if (!e.busy() || std::chrono::steady_clock::now() >= until) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Stmt prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) fail(db, rc, sql);
  return Stmt(stmt);
}

// True while there are rows.
bool step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(sqlite3_db_handle(stmt), rc, sqlite3_sql(stmt));
  return rc == SQLITE_ROW;
}

// By length, so strings with NUL bytes survive.
std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  const int rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  if (rc != SQLITE_OK) fail(sqlite3_db_handle(stmt), rc, "bind");
}

void bindValue(sqlite3_stmt* stmt, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(stmt, 2, kKindInt);
    sqlite3_bind_int(stmt, 3, *number);
    sqlite3_bind_null(stmt, 4);
  } else {
    sqlite3_bind_int(stmt, 2, kKindString);
    sqlite3_bind_null(stmt, 3);
    bindText(stmt, 4, std::get<std::string>(value));
  }
}

std::string firstText(sqlite3* db, const char* sql) {
  Stmt stmt = prepare(db, sql);
  return step(stmt.get()) ? columnText(stmt.get(), 0) : std::string();
}

int firstInt(sqlite3* db, const char* sql) {
  Stmt stmt = prepare(db, sql);
  return step(stmt.get()) ? sqlite3_column_int(stmt.get(), 0) : 0;
}

Db openFile(const std::string& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) fail(raw, rc, "open");
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // Until the file has passed the checks, closing it must not checkpoint or delete its -wal: a
  // bad file is moved aside as it was found.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return db;
}

void checkIntegrity(sqlite3* db) {
  // Not quick_check: it skips the indexes, and a damaged primary-key index passes it and then
  // fails every save. The store is small; the full check costs nothing noticeable at start-up.
  std::string result = firstText(db, "PRAGMA integrity_check");
  if (result == "ok") return;
  std::replace(result.begin(), result.end(), '\n', ' ');
  throw SqlError(SQLITE_CORRUPT, "integrity_check: " + result);
}

std::string prefsColumns(sqlite3* db) {
  Stmt stmt = prepare(db, "PRAGMA table_info(prefs)");
  std::string columns;
  while (step(stmt.get())) {
    for (const int field : {1, 2, 3}) columns += columnText(stmt.get(), field) + ' ';
    columns += columnText(stmt.get(), 5) + '|';
  }
  return columns;
}

void checkSchema(sqlite3* db) {
  const int version = firstInt(db, "PRAGMA user_version");
  if (version != kSchemaVersion || prefsColumns(db) != kExpectedColumns) {
    throw SqlError(SQLITE_CORRUPT, "not a store of this game (user_version " + std::to_string(version) + ")");
  }
}

bool blank(sqlite3* db) {
  return firstInt(db, "PRAGMA user_version") == 0 && firstInt(db, "SELECT count(*) FROM sqlite_master") == 0;
}

// A database without any table is new, or one whose creation was cut short: both get the schema.
// Two processes may find the same new file blank; the one that gets the write lock second sees
// the schema the other made.
void ensureSchema(sqlite3* db) {
  if (blank(db)) {
    exec(db, "BEGIN IMMEDIATE");
    try {
      if (blank(db)) exec(db, kCreateSchema);
      exec(db, "COMMIT");
    } catch (const SqlError&) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
  checkSchema(db);
}

// Only save() writes the file, so a row it would not have written means the file was damaged.
Value rowValue(sqlite3_stmt* row) {
  const int kind = sqlite3_column_int(row, 1);
  if (kind == kKindInt && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  } else if (kind == kKindString && sqlite3_column_type(row, 3) == SQLITE_TEXT) {
    return columnText(row, 3);
  }
  throw SqlError(SQLITE_CORRUPT, "unreadable value for key '" + columnText(row, 0) + "'");
}

std::map<std::string, Value> loadValues(sqlite3* db) {
  std::map<std::string, Value> values;
  Stmt stmt = prepare(db, "SELECT key, kind, ivalue, svalue FROM prefs");
  while (step(stmt.get())) values.emplace(columnText(stmt.get(), 0), rowValue(stmt.get()));
  return values;
}

// The characters that would end or escape the path part of a file: URI.
std::string fileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* kHex = "0123456789abcdef";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

// Without following links.
bool present(const std::string& file) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(file, ec));
}

void createParentDirectories(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  // A failure shows up, with a better message, when SQLite tries to open the file.
  if (!parent.empty()) fs::create_directories(parent, ec);
}

}  // namespace

struct Store::Impl {
  explicit Impl(std::string file) : path(std::move(file)) {}

  std::string path;
  Db db;  // null: memory only
  // The statements of a save, prepared when the file is attached and kept, so that a save (at a
  // win, say) does not compile its SQL again; declared after `db`, so finalised before it closes.
  Stmt upsert, erase;
  std::map<std::string, Value> values;
  // Keys changed since the last save; one that is no longer in `values` is deleted by the save.
  std::set<std::string> pending;
  // Why changes do not reach the file, if they do not.
  std::string problem;

  // The problem that keeps the file from being used, if any. A file that can be read but not
  // written still gives its values.
  std::optional<SqlError> attach() {
    try {
      Db file = openFile(path);
      checkIntegrity(file.get());
      ensureSchema(file.get());
      std::map<std::string, Value> loaded = loadValues(file.get());
      // SQLite opens a write-protected file for reading only, without saying so.
      if (sqlite3_db_readonly(file.get(), "main") == 1) {
        values = std::move(loaded);
        return SqlError(SQLITE_READONLY, "the file is read-only");
      }
      // WAL commits are atomic and, unlike rollback journals, need no fsync per save.
      execPatiently(file.get(), "PRAGMA journal_mode=WAL");
      exec(file.get(), "PRAGMA synchronous=NORMAL");
#if defined(__EMSCRIPTEN__)
      sqlite3_exec(file.get(), kBrowserJournalSettings, nullptr, nullptr, nullptr);
#endif
      sqlite3_db_config(file.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      Stmt put = prepare(file.get(), "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)");
      Stmt remove = prepare(file.get(), "DELETE FROM prefs WHERE key = ?1");
      db = std::move(file);
      upsert = std::move(put);
      erase = std::move(remove);
      values = std::move(loaded);
      return std::nullopt;
    } catch (const SqlError& e) {
      return e;
    }
  }

  // For a file that cannot be opened for writing (a full disk, a read-only directory, a lock held
  // by another process): its values as far as they can be read without changing anything, so
  // that the player plays on from them. The file and its -wal stay as they are for a later
  // launch that can write.
  bool peek() {
    std::vector<std::string> names = {fileUri(path) + "?mode=ro"};
    // Without a -shm file that can be written, or past another connection's lock, only the main
    // file can be read. That is the store as the last save left it as long as no -wal or
    // -journal file holds something newer.
    std::error_code walError;
    const bool walEmpty = fs::file_size(path + "-wal", walError) == 0 || walError;
    if (walEmpty && !present(path + "-journal")) names.push_back(names[0] + "&immutable=1");
    for (const std::string& name : names) {
      try {
        Db file = openFile(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        checkSchema(file.get());
        values = loadValues(file.get());
        return true;
      } catch (const SqlError&) {
      }
    }
    return false;
  }

  void put(const std::string& key, Value value) {
    const auto it = values.find(key);
    if (it != values.end() && it->second == value) return;
    values.insert_or_assign(key, std::move(value));
    pending.insert(key);
  }

  void writePending() {
    exec(db.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : pending) {
      const auto it = values.find(key);
      sqlite3_stmt* stmt = it == values.end() ? erase.get() : upsert.get();
      bindText(stmt, 1, key);
      if (it != values.end()) bindValue(stmt, it->second);
      step(stmt);
      sqlite3_reset(stmt);
    }
    exec(db.get(), "COMMIT");
  }

  bool save() {
    if (pending.empty()) return true;
    if (db) {
      try {
        writePending();
      } catch (const SqlError& e) {
        sqlite3_reset(upsert.get());
        sqlite3_reset(erase.get());
        if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // The store's own saving retries every frame: one line while it keeps failing.
        if (problem.empty()) log::error("store " + path + ": save failed, the changes stay pending: " + e.what());
        problem = std::string("save failed: ") + e.what();
        return false;
      }
      if (!problem.empty()) log::info("store " + path + ": saved again");
      problem.clear();
      keepStoreInBrowser();
      TraceEvent("store_written").integer("keys", static_cast<std::int64_t>(pending.size()));
    }
    pending.clear();
    return true;
  }
};

std::unique_ptr<Store> Store::open(const std::string& path) {
  auto impl = std::make_unique<Impl>(path);
  createParentDirectories(path);
  std::optional<SqlError> problem = impl->attach();
  if (problem && problem->damaged()) {
    std::string error;
    const std::string aside = moveAside(path, error);
    if (aside.empty()) {
      log::error("store " + path + ": " + problem->what() + "; cannot move it aside: " + error);
    } else {
      log::warning("store " + path + ": " + problem->what() + "; moved it to " + aside + " and started a new store");
      problem = impl->attach();
    }
  }
  if (problem) {
    const bool read = !problem->damaged() && (!impl->values.empty() || impl->peek());
    impl->problem = problem->what();
    log::warning("progress cannot be saved this time: the store " + path + " cannot be written (" + problem->what() +
                 "); playing on from " + (read ? "what it holds" : "the start"));
  }
  return std::unique_ptr<Store>(new Store(std::move(impl)));
}

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store(std::make_unique<Impl>(""))); }

Store::Store(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Store::~Store() {
  if (currentStore == this) currentStore = nullptr;
  impl_->save();
}

int Store::getInt(const std::string& key, int fallback) const {
  const auto it = impl_->values.find(key);
  const int* number = it == impl_->values.end() ? nullptr : std::get_if<int>(&it->second);
  return number ? *number : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
  const auto it = impl_->values.find(key);
  const std::string* text = it == impl_->values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return text ? *text : fallback;
}

void Store::setInt(const std::string& key, int value) { impl_->put(key, value); }

void Store::setString(const std::string& key, const std::string& value) { impl_->put(key, value); }

bool Store::hasKey(const std::string& key) const { return impl_->values.contains(key); }

void Store::deleteKey(const std::string& key) {
  if (impl_->values.erase(key) != 0) impl_->pending.insert(key);
}

void Store::deleteAll() {
  for (const auto& entry : impl_->values) impl_->pending.insert(entry.first);
  impl_->values.clear();
}

bool Store::save() { return impl_->save(); }

bool Store::dirty() const { return !impl_->pending.empty(); }

const std::string& Store::path() const { return impl_->path; }

const std::string& Store::problem() const { return impl_->problem; }

void Store::setCurrent(Store* store) { currentStore = store; }

Store* Store::current() { return currentStore; }

}  // namespace engine

/*
 * Exercises `Store` and the `PlayerPrefs` front end against real SQLite files: values across
 * reopening, killed processes, damaged files, and places that cannot be written. A typical test
 * writes through one store, lets its destructor or `save` commit, then opens the same path again
 * and checks what was kept. Forked children stand in for other or killed processes, and helpers
 * that corrupt, fill, lock or remount set up the failures. Log behaviour is checked through the
 * trace file, so a trace must be open before the step whose lines are counted.
 */
#include "platform/storage/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/trace.h"
#include "platform/storage/player_prefs.h"
#include "timing.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not a failure, so callers compare the result
// or check its size.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The engine is built anew on each call, so the bytes depend on the seed and not on which tests
// ran earlier.
std::string randomBytes(std::size_t count) {
  std::independent_bits_engine<std::mt19937, 8, unsigned> bytes(test::seed("store: random bytes", 4242u));
  std::string out(count, '\0');
  for (char& c : out) c = static_cast<char>(bytes());
  return out;
}

// The ASSERT needs a void function and leaves only this helper, so the caller carries on after a
// failed open. The error text belongs to the connection and has to be read before the close.
void sqlExec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Files a corrupt store was moved to, without their -wal/-shm companions.
std::vector<std::string> asideFiles(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().string();
    // A companion's name also contains the ".corrupt-" marker, so without this filter one moved
    // database could count as up to three files.
    const bool side = name.ends_with("-wal") || name.ends_with("-shm");
    if (name.find(".corrupt-") != std::string::npos && !side) found.push_back(name);
  }
  return found;
}

// Runs `body` in a forked child and returns its exit code, -1 if it did not exit normally.
int inChild(const std::function<int()>& body) {
  // `_exit` ends the child right here: returning would let it run on through the rest of the test
  // program, and `exit` would flush stdio buffers copied from the parent. Only the low 8 bits of
  // the body's result reach the caller.
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What one save of the kill test writes next to CurrentLevel == level.
std::string playedLevels(int level) {
  // The list ends at `level` and holds at most 1000 numbers: 3 gives "1,2,3", 1500 gives 501 to
  // 1500, and 0 gives an empty string because the loop never runs. The text follows from the level
  // alone, so a reader can rebuild it and compare.
  std::string list;
  for (int i = std::max(1, level - 999); i <= level; ++i) list += (list.empty() ? "" : ",") + std::to_string(i);
  return list;
}

// Gives each test its own temporary directory, with the store path one level below it and the
// trace file directly inside it.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "store_test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `dir_` may be set only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The directory does not exist yet: open has to create it.
    path_ = dir_ + "/saves/prefs.db";
  }
  void TearDown() override {
    // The trace file lives in `dir_`, so it is closed before the directory is deleted.
    trace::close();
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  void startTrace() { ASSERT_TRUE(trace::open(dir_ + "/trace.jsonl")); }

  // Flushing first matters because the file is read through a separate stream, which would miss
  // events still buffered by the writer. A line that is not valid JSON throws and so fails the
  // test.
  std::vector<nlohmann::json> traced(const std::string& type) {
    trace::flush();
    std::ifstream in(dir_ + "/trace.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event["type"] == type) events.push_back(std::move(event));
    }
    return events;
  }

  std::vector<nlohmann::json> logged(const std::string& level) {
    std::vector<nlohmann::json> lines = traced("log");
    // `line` is const, and nlohmann's const `operator[]` needs the key to exist, so every "log"
    // event must carry a "level".
    std::erase_if(lines, [&](const nlohmann::json& line) { return line["level"] != level; });
    return lines;
  }

  std::string dir_;
  std::string path_;
};

TEST_F(StoreTest, ValuesSurviveReopen) {
  // "level" and "Level" differ only in case and must stay separate keys. The fallback 99 used
  // below is none of these values, so a lost key cannot pass unnoticed.
  const std::vector<std::pair<std::string, int>> ints = {
      {"Zero", 0}, {"Min", INT_MIN}, {"Max", INT_MAX}, {"level", -7}, {"Level", 12}};
  // The explicit length 3 keeps the NUL and the "b" after it; built from a plain C string, the
  // value would end at "a". The empty value must come back as empty and not as the fallback, which
  // tells a stored empty string from a missing key.
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"Empty", ""}, {"Name", "Ünïcødé ✓"}, {"WithNul", std::string("a\0b", 3)}, {"", "empty key"}};
  {
    auto store = Store::open(path_);
    for (const auto& [key, value] : ints) store->setInt(key, value);
    EXPECT_TRUE(store->dirty());
    ASSERT_TRUE(store->save());
    EXPECT_FALSE(store->dirty());
    // Left pending: the destructor saves them.
    for (const auto& [key, value] : strings) store->setString(key, value);
  }
  auto store = Store::open(path_);
  EXPECT_FALSE(store->dirty());
  for (const auto& [key, value] : ints) EXPECT_EQ(store->getInt(key, 99), value) << key;
  for (const auto& [key, value] : strings) EXPECT_EQ(store->getString(key, "fallback"), value) << key;
  EXPECT_TRUE(asideFiles(dir_ + "/saves").empty());
}

TEST_F(StoreTest, AKeyHasOneTypeAtATime) {
  using Write = std::variant<int, std::string>;
  // An `asInt` of -1 or an `asString` of "fb" means the fallback is expected, because the key is
  // unset or holds the other type. Digits in a string are not converted: "5" still reads as -1
  // through `getInt`.
  struct Case {
    std::string key;
    std::vector<Write> writes;  // each followed by a save
    int asInt;
    std::string asString;
  };
  const std::vector<Case> cases = {
      {"int", {5}, 5, "fb"},
      {"string of digits", {std::string("5")}, -1, "5"},
      {"int then string", {5, std::string("x")}, -1, "x"},
      {"string then int", {std::string("x"), 5}, 5, "fb"},
      {"never set", {}, -1, "fb"},
  };
  // Run once on the live store and once on a reopened one, so that memory and file have to agree
  // on the type of each key.
  auto check = [&](const Store& store, const char* when) {
    for (const Case& c : cases) {
      EXPECT_EQ(store.getInt(c.key, -1), c.asInt) << c.key << ", " << when;
      EXPECT_EQ(store.getString(c.key, "fb"), c.asString) << c.key << ", " << when;
      EXPECT_EQ(store.hasKey(c.key), !c.writes.empty()) << c.key << ", " << when;
    }
  };
  {
    auto store = Store::open(path_);
    // Step 0 saves the first value of each case and step 1 the second, so a change of type always
    // meets a row already in the file. Cases with fewer writes sit out the later steps.
    for (std::size_t step = 0; step < 2; ++step) {
      for (const Case& c : cases) {
        if (step >= c.writes.size()) continue;
        const Write& write = c.writes[step];
        if (const int* number = std::get_if<int>(&write)) {
          store->setInt(c.key, *number);
        } else {
          store->setString(c.key, std::get<std::string>(write));
        }
      }
      ASSERT_TRUE(store->save());
    }
    check(*store, "in memory");
  }
  check(*Store::open(path_), "after reopen");
}

TEST_F(StoreTest, DeletionsAreSavedLikeWrites) {
  {
    auto store = Store::open(path_);
    // Saved first, so the deletions below have rows in the file to remove and are not just dropped
    // from memory.
    for (const char* key : {"a", "b", "c", "d"}) store->setInt(key, 1);
    ASSERT_TRUE(store->save());
    store->deleteKey("a");
    store->deleteKey("b");
    store->setString("b", "back");  // deleted and set again before the save
    store->setInt("new", 1);
    store->deleteKey("new");  // never reaches the file
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("a", -1), -1);
  }
  {
    auto store = Store::open(path_);
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getString("b"), "back");
    EXPECT_TRUE(store->hasKey("c"));
    EXPECT_FALSE(store->hasKey("new"));
    // "c" and "d" are still in the file at this point. "after" is set later in the same pending
    // batch and must survive, so the clearing has to take effect before the new write when the
    // destructor saves.
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("c"));
    store->setInt("after", 2);
  }
  auto store = Store::open(path_);
  for (const char* key : {"a", "b", "c", "d", "new"}) EXPECT_FALSE(store->hasKey(key)) << key;
  EXPECT_EQ(store->getInt("after"), 2);
}

// Also the two-process case: what the child saved, a later process reads.
TEST_F(StoreTest, OnlySavedChangesOutliveTheProcess) {
  const int status = inChild([&] {
    auto store = Store::open(path_);
    store->setInt("Saved", 1);
    store->setString("SavedName", "kept");
    if (!store->save()) return 1;
    store->setInt("Saved", 2);
    store->setInt("Unsaved", 3);
    _exit(0);  // like a killed game: no destructor, no save
  });
  ASSERT_EQ(status, 0);
  auto store = Store::open(path_);
  EXPECT_EQ(store->getInt("Saved"), 1);
  EXPECT_EQ(store->getString("SavedName"), "kept");
  EXPECT_FALSE(store->hasKey("Unsaved"));
}

// Kills a saving process at random moments and checks that the file holds one whole save each
// time. The same file is used for all 20 rounds, so each round also starts from whatever the
// previous kill left behind.
TEST_F(StoreTest, KillDuringSavesLeavesTheLastCompletedSave) {
  std::mt19937 rng(test::seed("store: kill delays", 1717u));
  std::uniform_int_distribution<int> delayMs(1, 15);
  int previous = 0;
  for (int round = 0; round < 20; ++round) {
    const pid_t pid = fork();
    if (pid == 0) {
      auto store = Store::open(path_);
      // Has no end condition: the child stops only by SIGKILL. Starting one above the stored level
      // keeps the numbers rising from round to round.
      for (int level = store->getInt("CurrentLevel") + 1;; ++level) {
        store->setInt("CurrentLevel", level);
        store->setString("PlayedLevels", playedLevels(level));
        store->save();
      }
    }
    // Must come before `kill`: after a failed fork the pid is -1, and `kill(-1, SIGKILL)` signals
    // every process the user may signal.
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    kill(pid, SIGKILL);
    // Waits until the child is really gone, so its file locks are released before the parent opens
    // the store.
    waitpid(pid, nullptr, 0);

    auto store = Store::open(path_);
    const int level = store->getInt("CurrentLevel");
    // Both keys were set before one save, so they match only if saves are all or nothing. A level
    // of 8 next to a list ending in 7 would show a torn save.
    ASSERT_EQ(store->getString("PlayedLevels"), playedLevels(level)) << "round " << round;
    // Equal is allowed, since a delay as short as 1 ms may end the child before its first save of
    // the round is complete. A lower level would mean that a finished save was lost.
    ASSERT_GE(level, previous) << "round " << round;
    previous = level;
  }
  EXPECT_GT(previous, 0);
  EXPECT_TRUE(asideFiles(dir_ + "/saves").empty());
}

// Takes files from plain garbage to a valid database with one bad row, and expects the same
// outcome for each: one warning, the old bytes kept under another name, and a working new store at
// the old path.
TEST_F(StoreTest, UnusableFileIsMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool withWal;
  };
  // The header case passes length 16 to keep the NUL that ends SQLite's magic string, so the file
  // looks like a database until the bytes after it are read.
  const std::vector<Case> cases = {
      {"random bytes", [](const std::string& p) { writeFile(p, randomBytes(8192)); }, false},
      {"random bytes with a -wal file", [](const std::string& p) { writeFile(p, randomBytes(8192)); }, true},
      {"SQLite header, garbage after it",
       [](const std::string& p) { writeFile(p, std::string("SQLite format 3\0", 16) + randomBytes(8192)); }, false},
      {"damaged pages",
       [](const std::string& p) {
         {
           auto store = Store::open(p);
           // The values alone take 300 * 40 = 12000 bytes, which makes the file long enough for
           // the range overwritten below. The inner scope closes the store before the file is
           // read.
           for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
         }
         std::string bytes = readFile(p);
         ASSERT_GT(bytes.size(), 8192u);
         // Leaves the first 4096 bytes alone, so the database header is still valid and the damage
         // lies deeper in the file.
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
         writeFile(p, bytes);
       },
       false},
      {"another program's database",
       [](const std::string& p) { sqlExec(p, "CREATE TABLE scores(name TEXT, points INTEGER);"); }, false},
      {"same table name, other columns",
       [](const std::string& p) {
         // The table name matches and a version is set, so only the missing columns can give this
         // file away.
         sqlExec(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1;");
       },
       false},
      {"unknown value kind",
       [](const std::string& p) {
         // Here the columns are in order and the trouble is in the row itself. Its key is "key0",
         // which the loop below expects to be absent from the replacement store.
         sqlExec(
             p,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT);"
             "PRAGMA user_version = 1; INSERT INTO prefs VALUES('key0', 9, NULL, NULL);");
       },
       false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // A directory per case keeps the count of moved files from including those of earlier cases.
    const std::string dir = dir_ + "/" + std::to_string(i);
    const std::string path = dir + "/prefs.db";
    fs::create_directories(dir);
    cases[i].make(path);
    const std::string wal = randomBytes(4096);
    if (cases[i].withWal) writeFile(path + "-wal", wal);
    // Taken before the store first touches the file, to be compared byte for byte with the copy
    // moved aside.
    const std::string original = readFile(path);
    startTrace();
    {
      auto store = Store::open(path);
      EXPECT_FALSE(store->hasKey("key0"));
      store->setInt("CurrentLevel", 4);
    }
    EXPECT_EQ(Store::open(path)->getInt("CurrentLevel"), 4);
    // Covers both opens above: the first one warns, and the second must find a sound file and stay
    // quiet.
    EXPECT_EQ(logged("warning").size(), 1u);
    const std::vector<std::string> aside = asideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), original);
    if (cases[i].withWal) {
      // The -wal must move under the same new name as its database, because SQLite finds it by
      // adding the suffix to the database's name.
      EXPECT_EQ(readFile(aside[0] + "-wal"), wal);
    }
  }
}

// Three bad files in quick succession would collide if the new name could repeat, for instance by
// relying on a coarse clock. An overwritten copy would leave fewer than three contents in `found`.
// Comparing contents as sets keeps the test independent of the names chosen.
TEST_F(StoreTest, EarlierCorruptCopiesAreNeverOverwritten) {
  fs::create_directories(dir_ + "/saves");
  std::set<std::string> expected;
  for (const char* content : {"first bad file", "second bad file", "third bad file"}) {
    writeFile(path_, content);
    expected.insert(content);
    Store::open(path_);
  }
  std::set<std::string> found;
  for (const std::string& file : asideFiles(dir_ + "/saves")) found.insert(readFile(file));
  EXPECT_EQ(found, expected);
}

// Many processes opening one new store at once: one creates the schema, the others find it.
TEST_F(StoreTest, ANewStoreOpenedByManyProcessesAtOnceIsCreatedOnce) {
  constexpr int kProcesses = 8;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string path = dir_ + "/race" + std::to_string(round) + "/prefs.db";
    // The pipe is a starting gate: the children block in `read` until the last write end is
    // closed, then all see end of file together.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        // Without this the child would hold a write end open itself, and its `read` would never
        // return.
        close(start[1]);
        char c;
        [[maybe_unused]] const ssize_t n = read(start[0], &c, 1);  // returns once the parent closes it
        auto store = Store::open(path);
        store->setInt("process" + std::to_string(i), i);
        // `_exit` skips the destructor, so the save has to be explicit. An empty `problem` is
        // required as well as a successful save.
        _exit(store->save() && store->problem().empty() ? 0 : 1);
      }
      children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);
    for (const pid_t pid : children) {
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // A process that took another's half-made schema for a foreign database would have moved it
    // aside.
    EXPECT_TRUE(asideFiles(fs::path(path).parent_path()).empty());
    auto store = Store::open(path);
    // Each child saved only its own key, so all eight survive only if a save leaves alone the rows
    // that other processes wrote.
    for (int i = 0; i < kProcesses; ++i) EXPECT_EQ(store->getInt("process" + std::to_string(i), -1), i);
  }
}

// A store that cannot be written is not damaged: the game plays on from what it holds, says so
// once, and the file (with its -wal) is there as it was for the next launch that can write. Only
// a file SQLite finds damaged is moved aside.
struct OpenCase {
  const char* name;
  bool smallFileSystem;  // a 1 MB tmpfs of its own, which only root can mount
  bool killedBefore;     // the last game was killed: its last save is in the -wal alone
  // `impose` sets up the obstacle once a good store has been written, and `lift` removes it before
  // the final opens. Writing `struct OpenFixture` here names the type ahead of its definition
  // below.
  std::function<void(struct OpenFixture&)> impose;
  std::function<void(struct OpenFixture&)> lift;
  int levelPlayed;  // -1: none, the game starts afresh
  bool movedAside;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages instead
// of the raw bytes of the object.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

struct OpenFixture {
  std::string dir;
  std::string path;
  // A second connection that holds its lock from `impose` until `lift`; null when there is none.
  sqlite3* other = nullptr;
};

class StoreOpen : public testing::TestWithParam<OpenCase> {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "store_open-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // The store gets a subdirectory because a file system may be mounted over it. The trace goes
    // in `root_`, which stays writable when `data` is full or read-only.
    f_.dir = root_ + "/data";
    f_.path = f_.dir + "/store.db";
    fs::create_directories(f_.dir);
    if (GetParam().smallFileSystem) {
      if (mount("tmpfs", f_.dir.c_str(), "tmpfs", 0, "size=1m") != 0) {
        // Skipping returns from `SetUp` with `mounted_` still false, so `TearDown` does not try to
        // unmount anything.
        GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno) << "): the case needs root";
      }
      mounted_ = true;
    }
  }
  // Undoes what a test that stopped before `lift` leaves behind. The order is from the inside out:
  // the connection, the mount on the file, the mount on the directory, then the files. Unmounting
  // a path that is no mount point just fails, and the result is ignored.
  void TearDown() override {
    if (f_.other) sqlite3_close(f_.other);
    if (mounted_) {
      umount2((f_.path).c_str(), MNT_DETACH);  // a bind mount of the file, if there is one
      umount2(f_.dir.c_str(), MNT_DETACH);
    }
    fs::remove_all(root_);
    trace::close();
  }

  // Log lines of the given levels written since the trace started.
  std::size_t loggedLines() {
    trace::flush();
    std::ifstream in(root_ + "/trace.jsonl");
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event["type"] == "log" && event["level"] != "info") ++count;
    }
    return count;
  }

  std::string root_;
  OpenFixture f_;
  bool mounted_ = false;
};

// Use only on the small mounted file system, as it writes until there is no room left. Flushing
// each block makes the stream report the full disk at once, which ends the loop.
void fillFileSystem(const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  const std::string block(4096, 'x');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
  }
}

// Takes two calls because Linux ignores the read-only flag when a bind mount is first made. A
// mount is used since permission bits would not stop root, which these cases run as.
void bindReadOnly(const std::string& file) {
  ASSERT_EQ(mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
  ASSERT_EQ(mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
}

// `MS_RDONLY` makes the file system read-only, and flags of 0 make it writable again with its
// contents kept.
void remount(const std::string& dir, unsigned long flags) {
  ASSERT_EQ(mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | flags, "size=1m"), 0) << std::strerror(errno);
}

// Runs in four stages: write level 3, impose the obstacle, play and save under it, then lift it
// and see what the file holds.
TEST_P(StoreOpen, PlaysOnFromWhatCanBeReadAndMovesOnlyADamagedFileAside) {
  const OpenCase& c = GetParam();
  // Returns the store still open, so the caller decides how it ends: dropping it saves through the
  // destructor, while the killed case exits with it alive.
  const auto writeLevel3 = [&] {
    auto store = Store::open(f_.path);
    for (int i = 0; i < 100; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
    store->setInt("CurrentLevel", 3);
    return store;
  };
  if (c.killedBefore) {
    // The temporary store lives until the end of the full expression, so calling `_exit(0)` inside
    // it ends the process before the destructor can close the database. That leaves the save in
    // the -wal, as the next line confirms.
    ASSERT_EQ(inChild([&] { return writeLevel3()->save() ? (_exit(0), 0) : 1; }), 0);
    ASSERT_GT(fs::file_size(f_.path + "-wal"), 0u);
  } else {
    writeLevel3();
  }
  c.impose(f_);
  // An ASSERT inside `impose` returns only from that helper, so the test has to stop itself here.
  ASSERT_FALSE(HasFatalFailure());

  // Opened after the setup, so only lines logged under the obstacle are counted.
  ASSERT_TRUE(trace::open(root_ + "/trace.jsonl"));
  {
    auto store = Store::open(f_.path);
    EXPECT_EQ(store->getInt("CurrentLevel", -1), c.levelPlayed);
    // The store's own saving tries every frame.
    for (int level = 4; level < 10; ++level) {
      // Levels 4 to 9 make six attempts to save, and together with the open and the destructor
      // they may log one line in total.
      store->setInt("CurrentLevel", level);
      store->save();
    }
    // A damaged file has been replaced by one that works, so nothing is left to report; in the
    // other cases the changes are still unsaved.
    EXPECT_EQ(store->problem().empty(), c.movedAside) << "what the game reports at its end";
    store->setInt("CurrentLevel", 4);
  }
  EXPECT_EQ(loggedLines(), 1u) << "one line, once";
  EXPECT_EQ(asideFiles(f_.dir).size(), c.movedAside ? 1u : 0u);

  c.lift(f_);
  ASSERT_FALSE(HasFatalFailure());
  {
    auto store = Store::open(f_.path);
    EXPECT_TRUE(store->problem().empty()) << store->problem();
    // A replaced store kept the last value set, 4. Otherwise none of the later levels reached the
    // file, and it still holds the 3 from before.
    EXPECT_EQ(store->getInt("CurrentLevel", -1), c.movedAside ? 4 : 3);
    store->setInt("CurrentLevel", 5);
  }
  EXPECT_EQ(Store::open(f_.path)->getInt("CurrentLevel"), 5);
}

// For the damaged case there is nothing to lift, because the store has already replaced the file.
const auto nothing = [](OpenFixture&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreOpen,
    testing::Values(OpenCase{"FullDisk", true, false, [](OpenFixture& f) { fillFileSystem(f.dir + "/fill"); },
                             [](OpenFixture& f) { fs::remove(f.dir + "/fill"); }, 3, false},
                    OpenCase{"FullDiskAfterAKill", true, true, [](OpenFixture& f) { fillFileSystem(f.dir + "/fill"); },
                             [](OpenFixture& f) { fs::remove(f.dir + "/fill"); }, 3, false},
                    OpenCase{"ReadOnlyFile", true, false, [](OpenFixture& f) { bindReadOnly(f.path); },
                             [](OpenFixture& f) { ASSERT_EQ(umount2(f.path.c_str(), 0), 0); }, 3, false},
                    OpenCase{"ReadOnlyDirectory", true, false, [](OpenFixture& f) { remount(f.dir, MS_RDONLY); },
                             [](OpenFixture& f) { remount(f.dir, 0); }, 3, false},
                    OpenCase{"ReadOnlyDirectoryAfterAKill", true, true,
                             [](OpenFixture& f) { remount(f.dir, MS_RDONLY); },
                             [](OpenFixture& f) { remount(f.dir, 0); }, 3, false},
                    OpenCase{"LockedByAnotherProcess", false, false,
                             [](OpenFixture& f) {
                               ASSERT_EQ(sqlite3_open(f.path.c_str(), &f.other), SQLITE_OK);
                               // With `locking_mode=EXCLUSIVE`, SQLite keeps its locks after the
                               // COMMIT, so the file stays locked for as long as `f.other` is
                               // open.
                               ASSERT_EQ(
                                   sqlite3_exec(f.other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                                                nullptr, nullptr, nullptr),
                                   SQLITE_OK);
                             },
                             [](OpenFixture& f) {
                               sqlite3_close(f.other);
                               // Cleared so that `TearDown` does not close the same connection
                               // twice.
                               f.other = nullptr;
                             },
                             3, false},
                    OpenCase{"Damaged", false, false,
                             [](OpenFixture& f) {
                               std::string bytes = readFile(f.path);
                               ASSERT_GT(bytes.size(), 8192u);
                               std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
                               writeFile(f.path, bytes);
                             },
                             nothing, -1, true}),
    [](const testing::TestParamInfo<OpenCase>& p) { return std::string(p.param.name); });

// With no file possible at all, the store still has to hold values in memory: `save` reports
// success, one warning is logged, and neither saving nor the destructor adds an error.
TEST_F(StoreTest, UnwritableLocationFallsBackToMemory) {
  writeFile(dir_ + "/file", "in the way");
  struct Case {
    const char* name;
    std::string path;
    bool needsUnprivileged;  // root ignores permission bits
  };
  const std::vector<Case> cases = {
      {"parent is a file", dir_ + "/file/prefs.db", false},
      {"read-only directory", dir_ + "/readonly/prefs.db", true},
  };
  fs::create_directories(dir_ + "/readonly");
  // Without write permission no file can be created inside. The empty directory can still be
  // deleted, since that needs write permission on its parent.
  fs::permissions(dir_ + "/readonly", fs::perms::owner_read | fs::perms::owner_exec);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsUnprivileged && geteuid() == 0) continue;
    startTrace();
    {
      auto store = Store::open(c.path);
      EXPECT_EQ(store->path(), c.path);
      store->setInt("CurrentLevel", 3);
      EXPECT_EQ(store->getInt("CurrentLevel"), 3);
      EXPECT_TRUE(store->save());
      store->setString("Name", "unsaved");
    }
    EXPECT_EQ(logged("warning").size(), 1u);
    EXPECT_TRUE(logged("error").empty());
    EXPECT_FALSE(fs::exists(c.path));
  }
  EXPECT_EQ(readFile(dir_ + "/file"), "in the way");
}

TEST_F(StoreTest, FailedSaveKeepsChangesPending) {
  auto store = Store::open(path_);
  store->setInt("CurrentLevel", 1);
  ASSERT_TRUE(store->save());

  // A second connection holding the write lock makes the commit fail, as a full disk would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // `BEGIN IMMEDIATE` takes the write lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  startTrace();
  store->setInt("CurrentLevel", 2);
  EXPECT_FALSE(store->save());
  // The failed save must not clear the pending change: the retry after the rollback writes the 2
  // without another `setInt`.
  EXPECT_TRUE(store->dirty());
  EXPECT_EQ(logged("error").size(), 1u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(store->save());
  EXPECT_FALSE(store->dirty());
  // Closes the store first, so the value read next comes from the file.
  store.reset();
  EXPECT_EQ(Store::open(path_)->getInt("CurrentLevel"), 2);
}

// The first save writes three keys. The second writes two, the deletion of "a" and the new value
// of "b", because "c" is set to the 3 it already has. The third has nothing to write and leaves no
// event, hence {3, 2}.
TEST_F(StoreTest, SavesThatWriteAreTraced) {
  startTrace();
  auto store = Store::open(path_);
  store->setInt("a", 1);
  store->setString("b", "x");
  store->setInt("c", 3);
  ASSERT_TRUE(store->save());
  store->deleteKey("a");
  store->setInt("b", 2);
  store->setInt("c", 3);  // unchanged: nothing to write
  ASSERT_TRUE(store->save());
  ASSERT_TRUE(store->save());
  std::vector<int> keys;
  for (const nlohmann::json& event : traced("store_written")) keys.push_back(event["keys"]);
  EXPECT_EQ(keys, (std::vector<int>{3, 2}));
}

TEST_F(StoreTest, PlayerPrefsUsesTheCurrentStoreOrMemory) {
  PlayerPrefs::DeleteAll();  // the in-memory fallback lives for the whole process
  PlayerPrefs::SetInt("Volume", 7);
  {
    auto store = Store::open(path_);
    // From here `PlayerPrefs` works on this store, so the "Volume" set in the memory fallback is
    // out of sight until the store is gone.
    Store::setCurrent(store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
    PlayerPrefs::SetString("Name", "Ragdoll");
    PlayerPrefs::Save();
    EXPECT_FALSE(store->dirty());
  }
  // Nothing resets the pointer explicitly: destroying the current store has to clear it, or
  // `PlayerPrefs` would go on using a dead object. The fallback then shows its own "Volume" again
  // and knows nothing of "Name".
  EXPECT_EQ(Store::current(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("Volume"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("Name", "none"), "none");
  EXPECT_EQ(Store::open(path_)->getString("Name"), "Ragdoll");
}

}  // namespace
}  // namespace engine

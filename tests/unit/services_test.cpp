// The service clients against a real HTTP server on loopback: remote values and their
// conversions, every kind of answer a configuration server can give, and the event log that
// keeps what the collector has not yet confirmed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "loopback_server.h"
#include "platform/core/runtime.h"
#include "platform/engine.h"
#include "platform/services/event_log.h"
#include "platform/services/http_client.h"
#include "platform/services/remote_config.h"
#include "timing.h"

namespace {

namespace fs = std::filesystem;
using engine::ConfigValue;
using engine::FetchFailureReason;
using engine::LastFetchStatus;
using engine::RemoteConfig;
using engine::TaskOutcome;

// Whatever an earlier run left under this name is deleted first, so a test cannot read an old
// database or settings file. Two callers sharing a name would wipe each other's files, which is
// why the looping tests add an index or a case name to it.
fs::path freshDir(const std::string& name) {
  const fs::path dir = fs::path(testing::TempDir()) / ("services_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(RemoteValue, NumbersAndTruthValuesConvertOnlyFromTheirTexts) {
  struct Case {
    std::string text;
    // An empty optional means the conversion must refuse the text, which is not the same as giving
    // 0 or false.
    std::optional<std::int64_t> number;
    std::optional<bool> truth;
  };
  // The two long numbers sit on either side of the limit: 9223372036854775807 is INT64_MAX and
  // converts, while one more must give no value instead of wrapping or clamping. Spaces around a
  // number are accepted, but a space before a truth word is not, though a newline after it is. "1"
  // and "0" convert both ways.
  const std::vector<Case> cases{
      {"30", 30, std::nullopt},
      {" -7 ", -7, std::nullopt},
      {"+12", 12, std::nullopt},
      {"9223372036854775807", INT64_MAX, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"3.5", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt},
      {"", std::nullopt, false},
      {"1", 1, true},
      {"0", 0, false},
      {"TRUE", std::nullopt, true},
      {"Yes", std::nullopt, true},
      {"on", std::nullopt, true},
      {"t", std::nullopt, true},
      {"Off", std::nullopt, false},
      {"n", std::nullopt, false},
      {"true\n", std::nullopt, true},
      {" true", std::nullopt, std::nullopt},
      {"maybe", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const ConfigValue v(c.text, engine::ValueSource::Remote);
    EXPECT_EQ(v.longValue(), c.number) << "'" << c.text << "'";
    EXPECT_EQ(v.booleanValue(), c.truth) << "'" << c.text << "'";
  }
}

// One row of the table below: what the server sends, and what the client must report and hold
// afterwards.
struct Answer {
  const char* name;
  int status;
  std::string body;
  LastFetchStatus fetchStatus;
  // Compared only when fetchStatus is not Success, so the successful rows leave it
  // value-initialised.
  FetchFailureReason reason;
  std::string k;  // the value of "k" after activation
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Answer. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Answer& a, std::ostream* o) { *o << a.name; }

class ServerAnswer : public testing::TestWithParam<Answer> {};

// A file: address is read as the server's 200 answer would be.
TEST_P(ServerAnswer, IsTakenOrRefusedWhole) {
  const Answer& a = GetParam();
  test::LoopbackServer server(test::LoopbackServer::answer(a.status, a.body));
  std::vector<std::string> addresses{server.url("/config")};
  // A file has no status code, so only the 200 rows have a file counterpart. Those rows go through
  // the loop twice, the 500 and 429 rows once.
  if (a.status == 200) {
    const fs::path file = freshDir(std::string("answer_") + a.name) / "tuning.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a fetch opens it.
    std::ofstream(file) << a.body;
    addresses.push_back("file:" + file.string());
  }
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    // Runtime and client are built anew for each address, so nothing fetched or activated over
    // HTTP can make the file pass succeed.
    engine::Runtime rt;
    RemoteConfig config(address);
    // The default is what makes a refused answer visible: after a failed fetch and an activation,
    // "k" must still read "default".
    config.setDefaults({{"k", "default"}}, [] {});
    std::optional<TaskOutcome> outcome;
    config.fetch(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
    // Checked before the frame runs, because fetch has to mark the request as pending by the time
    // it returns, while the outcome is delivered by the frame.
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Pending);
    rt.frame();  // headless: the answer arrives on the next frame
    ASSERT_TRUE(outcome);
    const bool ok = a.fetchStatus == LastFetchStatus::Success;
    EXPECT_EQ(*outcome, ok ? TaskOutcome::Completed : TaskOutcome::Faulted);
    EXPECT_EQ(config.info().lastFetchStatus, a.fetchStatus);
    if (!ok) {
      EXPECT_EQ(config.info().lastFetchFailureReason, a.reason);
    }
    // In the "Strings" row the fetch has already brought "v" at this point, yet the value read is
    // still "default". Fetched values take effect only through activate.
    EXPECT_EQ(config.getValue("k").stringValue(), "default") << "nothing counts before activation";
    bool activated = false;
    // The flag passed to the callback is ignored. What matters is that the callback runs on the
    // next frame even when the fetch failed and there is nothing new to activate.
    config.activate([&](bool) { activated = true; });
    rt.frame();
    EXPECT_TRUE(activated);
    EXPECT_EQ(config.getValue("k").stringValue(), a.k);
    // "other" appears neither in the defaults nor in any row's body, so its source must be Static.
    // "other2" in the first row is a different key and must not match.
    EXPECT_EQ(config.getValue("other").source(), engine::ValueSource::Static);
  }
}

// A bad answer is refused as a whole: in "ObjectValue" the entry for "k" is a good string, but the
// nested object beside it keeps "k" at its default. "TooLong" is well-formed JSON with a single
// string value, so only its size of a little over 300 KB sets it apart from the accepted rows. The
// names become part of the test names and of the directory names, so they must be unique and
// limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, ServerAnswer,
    testing::Values(
        Answer{"Strings", 200, R"({"k": "v", "other2": ""})", LastFetchStatus::Success, {}, "v"},
        Answer{"NumbersAsTheirText", 200, R"({"k": 30})", LastFetchStatus::Success, {}, "30"},
        Answer{"TruthAsItsText", 200, R"({"k": true})", LastFetchStatus::Success, {}, "true"},
        Answer{"EmptyObject", 200, "{}", LastFetchStatus::Success, {}, "default"},
        Answer{"NotJson", 200, "<html>hello</html>", LastFetchStatus::Failure, FetchFailureReason::Error, "default"},
        Answer{"NotAnObject", 200, R"(["k", "v"])", LastFetchStatus::Failure, FetchFailureReason::Error, "default"},
        Answer{"ObjectValue", 200, R"({"k": "v", "x": {"y": "z"}})", LastFetchStatus::Failure,
               FetchFailureReason::Error, "default"},
        Answer{"NullValue", 200, R"({"k": null})", LastFetchStatus::Failure, FetchFailureReason::Error, "default"},
        Answer{"TooLong", 200, "{\"k\": \"" + std::string(300 * 1024, 'x') + "\"}", LastFetchStatus::Failure,
               FetchFailureReason::Error, "default"},
        Answer{"ServerError", 500, R"({"k": "v"})", LastFetchStatus::Failure, FetchFailureReason::Error, "default"},
        Answer{"Throttled", 429, "", LastFetchStatus::Failure, FetchFailureReason::Throttled, "default"}),
    [](const testing::TestParamInfo<Answer>& p) { return p.param.name; });

TEST(RemoteConfigFetch, ThrottlingLastsAsLongAsTheServerSays) {
  test::LoopbackServer server([](const httplib::Request&, httplib::Response& r) {
    r.status = 429;
    r.set_header("Retry-After", "600");
  });
  engine::Runtime rt;
  RemoteConfig config(server.url());
  config.fetch(std::chrono::seconds(0), [](TaskOutcome) {});
  rt.frame();
  // The end time is absolute, so the remaining time is measured against the current clock. It
  // cannot exceed the 600 s of the header, because the answer has already arrived; the ten seconds
  // below that allow for a slow machine between the answer and this line.
  const auto until = config.info().throttledEndTime - std::chrono::system_clock::now();
  EXPECT_GT(until, std::chrono::seconds(590));
  EXPECT_LE(until, std::chrono::seconds(600));
}

// Cancelled is a third outcome beside Completed and Faulted. The callback still runs on the next
// frame, but the status stays at NoFetchYet, so a build with no address configured does not look
// like one whose server failed.
TEST(RemoteConfigFetch, WithoutAnAddressNothingIsAskedAndNothingFails) {
  engine::Runtime rt;
  RemoteConfig config("");
  std::optional<TaskOutcome> outcome;
  config.fetch(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
  rt.frame();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, TaskOutcome::Cancelled);
  EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::NoFetchYet);
}

TEST(RemoteConfigFetch, WithoutAServerItFailsWithAnError) {
  const fs::path dir = freshDir("no_server");
  // The addresses fail in different places: two with no server expected behind them, a URL without
  // a host, a file that does not exist and a directory where a file is expected. Each must come
  // back through the callback as the same Faulted outcome, not as an exception or a missing
  // callback.
  for (const std::string& address :
       std::vector<std::string>{"http://127.0.0.1:1/", "https://127.0.0.1/", "http://:80/",
                                "file:" + (dir / "missing.json").string(), "file:" + dir.string()}) {
    engine::Runtime rt;
    RemoteConfig config(address);
    std::optional<TaskOutcome> outcome;
    config.fetch(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
    rt.frame();
    ASSERT_TRUE(outcome) << address;
    EXPECT_EQ(*outcome, TaskOutcome::Faulted) << address;
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Failure) << address;
    EXPECT_EQ(config.info().lastFetchFailureReason, FetchFailureReason::Error) << address;
  }
}

TEST(RemoteConfigFetch, AServerThatNeverAnswersTimesOut) {
  // Declared before the server, so it outlives the handler thread that polls it.
  std::atomic<bool> done{false};
  test::LoopbackServer server([&](const httplib::Request&, httplib::Response& r) {
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    r.set_content("{}", "application/json");
  });
  engine::Runtime rt;
  RemoteConfig config(server.url());
  std::optional<TaskOutcome> outcome;
  config.fetch(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
  // In a headless run the frame waits for the request, so this call returns only once the client
  // has given up.
  rt.frame();
  // Set before the assertion, which leaves the test when it fails. The handler would otherwise go
  // on looping while the server is being destroyed.
  done = true;
  ASSERT_TRUE(outcome);
  EXPECT_EQ(*outcome, TaskOutcome::Faulted);
  EXPECT_EQ(config.info().lastFetchFailureReason, FetchFailureReason::Error);
}

struct Slow {
  const char* name;
  std::string answer;
  size_t fastBytes;  // sent at once, the rest a byte a second
};

void PrintTo(const Slow& s, std::ostream* o) { *o << s.name; }

class SlowServer : public testing::TestWithParam<Slow> {};

// A byte arrives every second, well inside the 3 s limit, so a timeout that restarts with each
// read would not fire. This checks that the limit covers the request from start to end.
TEST_P(SlowServer, TheWholeRequestEndsAtItsTimeout) {
  const Slow& s = GetParam();
  test::TricklingServer server(s.answer, s.fastBytes, std::chrono::seconds(1));
  const test::Stopwatch clock;
  const engine::http::Result r = engine::http::get(server.url(), RemoteConfig::kTimeoutSeconds, 1024);
  const double took = clock.seconds();
  // Zero holds in the "Body" row too, where the status line and headers came at once: a request
  // cut off part way reports no status, so a caller cannot take it for a complete answer.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.error, "timed out after 3 s");
  // Less than about 3 s would mean the request failed for some other reason, and clearly more
  // would mean that arriving bytes prolong the wait.
  EXPECT_GT(took, 2.9);
  EXPECT_LT(took, 3.9);
}

// The body is a valid configuration, so the fetch would succeed if it ever arrived in full. Time
// alone makes these tests fail the request.
const std::string kSlowAnswer = test::TricklingServer::headersThenBody(R"({"k": "a value that takes a while"})");

// A blank line ends the HTTP headers. Adding 4 to its position puts the whole of "\r\n\r\n" into
// the fast part, so the "Body" row trickles the body alone, while 0 trickles from the first byte
// of the status line.
INSTANTIATE_TEST_SUITE_P(Trickles, SlowServer,
                         testing::Values(Slow{"Headers", kSlowAnswer, 0},
                                         Slow{"Body", kSlowAnswer, kSlowAnswer.find("\r\n\r\n") + 4}),
                         [](const testing::TestParamInfo<Slow>& p) { return p.param.name; });

TEST(RemoteConfigFetch, ASlowServerHoldsNeitherAHeadlessFrameNorTheExitBeyondTheTimeout) {
  test::TricklingServer server(kSlowAnswer, 0, std::chrono::seconds(1));
  {
    engine::Runtime rt;
    RemoteConfig config(server.url());
    std::optional<TaskOutcome> outcome;
    const test::Stopwatch clock;
    config.fetch(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
    rt.frame();
    // The 3 s timeout plus 1.5 s of slack for starting and finishing the frame.
    EXPECT_LT(clock.seconds(), 4.5);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, TaskOutcome::Faulted);
    EXPECT_EQ(config.info().lastFetchFailureReason, FetchFailureReason::Error);
  }
  // Started outside the scope below so that it also measures the destructors. No frame runs in
  // there, so the request is still open when the client and then the runtime are destroyed, and
  // leaving must not take longer than the timeout either.
  const test::Stopwatch clock;
  {
    engine::Runtime rt;
    RemoteConfig config(server.url());
    config.fetch(std::chrono::seconds(0), [](TaskOutcome) {});
  }  // the game ends with the request in flight
  EXPECT_LT(clock.seconds(), 4.5);
}

TEST(RemoteConfigFetch, AFreshFetchIsServedFromTheCacheWithinItsExpiration) {
  // Atomic because the handler counts on the server's thread while the test reads the value on its
  // own.
  std::atomic<int> requests{0};
  test::LoopbackServer server([&](const httplib::Request&, httplib::Response& r) {
    ++requests;
    r.set_content(R"({"k": "v"})", "application/json");
  });
  engine::Runtime rt;
  RemoteConfig config(server.url());
  config.fetch(std::chrono::seconds(0), [](TaskOutcome) {});
  rt.frame();
  // An answer up to an hour old is acceptable here, and the first one is moments old, so the
  // server is not asked and the count stays at 1.
  config.fetch(std::chrono::hours(1), [](TaskOutcome) {});
  rt.frame();
  EXPECT_EQ(requests, 1);
  // An expiration of zero accepts no stored answer, so this fetch goes to the server and the count
  // becomes 2.
  config.fetch(std::chrono::seconds(0), [](TaskOutcome) {});
  rt.frame();
  EXPECT_EQ(requests, 2);
}

// --- the event log ------------------------------------------------------------------------------

// A collector that refuses batches until it is told to take them, and keeps what it took.
struct Collector {
  // Switched by the test thread and read by the handler for each request, so one collector can
  // play both the outage and the recovery.
  std::atomic<bool> up{false};
  std::atomic<int> refused{0};
  // Guards received, which the server's thread appends to while the test may be counting.
  std::mutex mutex;
  std::vector<nlohmann::json> received;
  // Declared last on purpose: members are destroyed in reverse order, so the server goes first,
  // while the mutex and the vector its handler uses still exist. It also starts only after they
  // are constructed.
  test::LoopbackServer server{[this](const httplib::Request& q, httplib::Response& r) {
    if (!up) {
      // A refused batch is counted but not kept, so received holds only events the collector has
      // confirmed.
      ++refused;
      r.status = 503;
      return;
    }
    const nlohmann::json batch = nlohmann::json::parse(q.body);
    std::lock_guard lock(mutex);
    for (const auto& e : batch["events"]) received.push_back(e);
    r.status = 204;
  }};
  size_t count() {
    std::lock_guard lock(mutex);
    return received.size();
  }
};

// True for an empty log as well, so it says something only after events were recorded. Since
// events() includes what was recorded before the call, a true result covers those events too.
bool allExported(const engine::EventLog& log) {
  for (const auto& e : log.events()) {
    if (!e.exported) return false;
  }
  return true;
}

TEST(EventLog, KeepsEventsWhileTheCollectorIsDownAndSendsThemOnceItIsUp) {
  Collector collector;
  const fs::path dir = freshDir("collector_down");
  engine::EventLog log((dir / "events.db").string(), collector.server.url("/collect"));
  log.record("A", "Start_Level_1", {});
  log.record("D", "Progression", {{"LevelStatus", "Start"}, {"LevelNo", "1"}});
  log.record("attribution", "level_started", {{"level_started", "1"}}, "tok123");

  // Waiting for a refusal first makes the check on exported meaningful: without it the events
  // might be unexported merely because nothing had been sent yet.
  ASSERT_TRUE(test::eventually([&] { return collector.refused >= 1; }));
  for (const auto& e : log.events()) EXPECT_FALSE(e.exported) << e.name << " was refused, so it is not exported";
  collector.up = true;
  // No further event is recorded after the collector comes up, so the log has to try again by
  // itself.
  ASSERT_TRUE(test::eventually([&] { return allExported(log); }));

  ASSERT_EQ(collector.count(), 3u);
  const auto& got = collector.received;
  EXPECT_EQ(got[0]["service"], "A");
  EXPECT_EQ(got[0]["name"], "Start_Level_1");
  // Parameters travel as an array of pairs rather than as a JSON object, which keeps them in the
  // order they were recorded.
  EXPECT_EQ(got[1]["parameters"], nlohmann::json::parse(R"([["LevelStatus","Start"],["LevelNo","1"]])"));
  EXPECT_EQ(got[2]["token"], "tok123");
  // An event recorded without a token has no such key at all, not an empty one.
  EXPECT_FALSE(got[0].contains("token"));
  for (const auto& e : got) EXPECT_EQ(e["session"], log.session());
}

// The events are written behind the game's back: whatever reads the log, at once or after it
// closed, finds every event recorded before, in the order recorded, stamped when recorded.
TEST(EventLog, AReadAtOnceOrAfterClosingFindsEveryEventInOrder) {
  const fs::path dir = freshDir("burst");
  const std::string path = (dir / "events.db").string();
  constexpr int kEvents = 300;
  const auto clock = [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  std::vector<double> recordedBy;
  {
    engine::EventLog log(path, "");
    for (int i = 0; i < kEvents; ++i) {
      log.record("B", "GameData", {{"n", std::to_string(i)}});
      // Taken right after record returns, so it is an upper bound for a stamp made inside record.
      // A stamp made when the row reaches the file could fall after it.
      recordedBy.push_back(clock());
      // Half way is i = 150, so the read must return 151 events even if some of them are still
      // queued for writing.
      if (i == kEvents / 2) {
        const auto now = log.events();
        ASSERT_EQ(now.size(), static_cast<size_t>(i + 1)) << "a read waits for what was recorded before it";
      }
    }
    log.setState("k", "v");
    EXPECT_EQ(log.state("k"), "v");
  }
  std::vector<engine::StoredEvent> read;
  std::string error;
  // This read goes through the path with no EventLog open, so it sees only what the destructor
  // left in the file.
  ASSERT_TRUE(engine::EventLog::read(path, "", "", read, error)) << error;
  ASSERT_EQ(read.size(), static_cast<size_t>(kEvents)) << "closing the log writes what is queued";
  for (int i = 0; i < kEvents; ++i) {
    EXPECT_EQ(read[i].parameters, (engine::EventParameters{{"n", std::to_string(i)}}));
    EXPECT_LE(read[i].time, recordedBy[i]) << "event " << i << " is stamped when recorded, not when written";
  }
}

// Every launch sets the same user properties again: a value already stored must not write (the
// log's first commit of a run syncs its journal and directory), and another value replaces it.
TEST(EventLog, AStateSetAgainToItsValueWritesNothingAndAnotherValueReplacesIt) {
  const fs::path dir = freshDir("state_again");
  const std::string path = (dir / "events.db").string();
  { engine::EventLog(path, "").setState("A.userProperty.level", "3"); }
  engine::EventLog log(path, "");
  // In SQLite's write-ahead mode a commit is appended to the "-wal" file beside the database, so
  // growth of that file shows a write. A file that does not exist counts as size 0.
  const auto journal = [&] {
    std::error_code ec;
    const auto size = fs::file_size(dir / "events.db-wal", ec);
    return ec ? 0 : size;
  };
  // Measured after the log was opened, so that anything opening it writes is not blamed on
  // setState.
  const auto before = journal();
  log.setState("A.userProperty.level", "3");
  EXPECT_EQ(journal(), before) << "the stored value set again";
  EXPECT_EQ(log.state("A.userProperty.level"), "3");
  log.setState("A.userProperty.level", "4");
  EXPECT_GT(journal(), before) << "another value is written";
  EXPECT_EQ(log.state("A.userProperty.level"), "4");
}

TEST(EventLog, WhatOneLaunchCouldNotSendTheNextOneSends) {
  const fs::path dir = freshDir("next_launch");
  const std::string path = (dir / "events.db").string();
  std::string firstSession;
  {
    engine::EventLog log(path, "http://127.0.0.1:1/collect");  // nobody listens
    firstSession = log.session();
    log.record("B", "GameData", {{"data", R"({"Level_1":"Start"})"}});
    log.record("C", "progression", {{"status", "Start"}, {"progression", "Start_Level_1"}});
  }
  Collector collector;
  collector.up = true;
  engine::EventLog log(path, collector.server.url());
  // This event belongs to the second launch. The two left over must be sent ahead of it and keep
  // the session they were recorded in, hence the differing sessions of the first and third event
  // received.
  log.record("C", "progression", {{"status", "Complete"}, {"progression", "Complete_Level_1"}});
  ASSERT_TRUE(test::eventually([&] { return allExported(log); }));
  ASSERT_EQ(collector.count(), 3u);
  EXPECT_EQ(collector.received[0]["session"], firstSession);
  EXPECT_NE(collector.received[2]["session"], firstSession);

  std::vector<engine::StoredEvent> read;
  std::string error;
  // The filter leaves out the "GameData" event and returns the two recorded under "C", one from
  // each launch, oldest first.
  ASSERT_TRUE(engine::EventLog::read(path, "C", "", read, error)) << error;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].parameters, (engine::EventParameters{{"status", "Start"}, {"progression", "Start_Level_1"}}));
  EXPECT_EQ(read[1].parameters[1].second, "Complete_Level_1");
  // A path whose directory does not exist must be reported as a failure, not as an empty log.
  EXPECT_FALSE(engine::EventLog::read((dir / "missing" / "events.db").string(), "", "", read, error));
}

// Processes that open one new event log at once each keep their events in the file, none in
// memory only: the schema is made once and the others wait for it.
TEST(EventLog, ANewFileOpenedByManyProcessesAtOnceKeepsEveryonesEvents) {
  constexpr int kProcesses = 8;
  // The race is over creating the schema, which happens only on a new file, so each round uses a
  // directory of its own.
  for (int round = 0; round < 3; ++round) {
    const std::string path = (freshDir("race_" + std::to_string(round)) / "events.db").string();
    // The pipe is a starting gate. Nothing is ever written to it; the children block on reading it
    // until no process holds the write end any more.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        // Each child inherits a copy of the write end. If one kept it open, the end of file would
        // not come and the children would wait forever.
        close(start[1]);
        char c;
        [[maybe_unused]] const ssize_t n = read(start[0], &c, 1);  // returns once the parent closes it
        // The log is a temporary, destroyed at the end of this statement, and its destructor
        // writes the queued event before the process ends.
        engine::EventLog(path, "").record("D", "process" + std::to_string(i), {});
        // Leaves without running the exit handlers or static destructors inherited from the
        // parent, and without going on to the remaining tests.
        _exit(0);
      }
      children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);
    // Every child has to be gone before the file is read, otherwise an event still being written
    // would look like a lost one.
    for (const pid_t pid : children) waitpid(pid, nullptr, 0);
    std::vector<engine::StoredEvent> read;
    std::string error;
    ASSERT_TRUE(engine::EventLog::read(path, "", "", read, error)) << error;
    EXPECT_EQ(read.size(), static_cast<size_t>(kProcesses)) << "round " << round;
  }
}

// A damaged event log is set aside like a damaged store, and this launch's events are kept in a
// fresh file rather than lost with the process.
TEST(EventLog, ADamagedFileIsMovedAsideAndAFreshLogStarted) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string garbage(8192, '\0');
  // A fixed pattern rather than random bytes, so runs are repeatable: byte 0 is 0 and byte 1 is
  // 7919 % 251 = 138.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
  // The second case begins with SQLite's own 16-byte signature, so a check of the file's start
  // alone would accept it. The explicit length keeps the terminating zero, which belongs to the
  // signature and would be dropped by the plain string constructor.
  const std::vector<Case> cases{
      {"not a database", garbage},
      {"SQLite header, garbage after it", std::string("SQLite format 3\0", 16) + garbage},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const fs::path dir = freshDir("damaged_" + std::to_string(i));
    const std::string path = (dir / "events.db").string();
    std::ofstream(path, std::ios::binary) << cases[i].bytes;
    { engine::EventLog(path, "").record("D", "Progression", {{"LevelStatus", "Start"}}); }

    std::vector<engine::StoredEvent> read;
    std::string error;
    ASSERT_TRUE(engine::EventLog::read(path, "", "", read, error)) << error;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "Progression");
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(dir)) {
      // Matched by prefix, because the rest of the name is chosen by the log.
      if (e.path().filename().string().starts_with("events.db.corrupt-")) aside.push_back(e.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    // The damaged file must be kept byte for byte, so moving it aside loses nothing that might
    // still be recovered.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), cases[i].bytes);
  }
}

// A collector that takes a batch and then answers a byte at a time: each export is cut off after
// its timeout and tried again, the end of the launch does not wait for it, every event stays
// stored for the next launch, and every send of an event carries the same id.
TEST(EventLog, ACollectorThatTricklesItsAnswerHoldsNeitherTheExportNorTheExit) {
  std::atomic<bool> closing{false};
  std::mutex mutex;
  std::vector<std::vector<std::string>> sends;  // the event ids of each request
  test::LoopbackServer server([&](const httplib::Request& q, httplib::Response& r) {
    std::vector<std::string> ids;
    const nlohmann::json batch = nlohmann::json::parse(q.body);
    for (const auto& e : batch["events"]) ids.push_back(e["eventId"]);
    {
      std::lock_guard lock(mutex);
      sends.push_back(ids);
    }
    // 20 s of answer, unless the test ends first.
    r.set_chunked_content_provider("application/json", [&](size_t offset, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      // Returning false ends the answer. Checking closing here lets the handler finish soon after
      // the test is done instead of after the full 20 s.
      if (closing || offset >= 100) return false;
      return sink.write(" ", 1);
    });
  });
  const auto sendCount = [&] {
    std::lock_guard lock(mutex);
    return sends.size();
  };
  const fs::path dir = fs::path(freshDir("trickle")) / "events.db";
  // Held by pointer so that the end of the launch can be triggered and timed on its own.
  auto log = std::make_unique<engine::EventLog>(dir.string(), server.url("/collect"));
  const std::string session = log->session();
  log->record("A", "Start_Level_1", {});
  log->record("D", "Progression", {{"LevelStatus", "Start"}, {"LevelNo", "1"}});
  // A second request can come only after the first was given up, so two sends show that the export
  // was cut off although bytes kept arriving.
  ASSERT_TRUE(test::eventually([&] { return sendCount() >= 2; })) << "the first export never ended";
  // The second export is in flight as the launch ends. The bound is loose: the collector would
  // hold it for minutes.
  const test::Stopwatch exit;
  log.reset();
  EXPECT_LT(exit.elapsed(), engine::EventLog::kExitWait + std::chrono::seconds(1));
  // Set after the time was taken, so the collector giving way cannot be what let the log close.
  closing = true;
  std::lock_guard lock(mutex);
  ASSERT_GE(sends.size(), 2u);
  // The exporter may have taken its first batch before the second event was recorded.
  EXPECT_EQ(sends[0].front(), session + "-1");
  // An id is the session followed by a counter from 1. The retry carries "-1" again, the id the
  // first request began with, which is how a collector can recognise an event it already has.
  EXPECT_EQ(sends[1], (std::vector<std::string>{session + "-1", session + "-2"}));

  std::vector<engine::StoredEvent> read;
  std::string error;
  ASSERT_TRUE(engine::EventLog::read(dir.string(), "", "", read, error)) << error;
  ASSERT_EQ(read.size(), 2u);
  for (const auto& e : read) EXPECT_FALSE(e.exported) << e.name << ": the collector never confirmed it";
}

}  // namespace

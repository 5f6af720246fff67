// The services as the game uses them: remote settings served over loopback and applied in
// order, the A/B switch of the no-internet panel, the nested objects of the game-data service,
// attribution reaching the custom-event service, the publisher plugin's calls, and two real
// launches of the game against `seams serve-config`.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "flow_support.h"
#include "loopback_server.h"
#include "platform/services/publisher_plugin.h"
#include "services/byte_brew_custom.h"
#include "services/game_data_analytics.h"
#include "services/use_of_pref_listner.h"
#include "timing.h"

using namespace flow_test;
using engine::PlayerPrefs::GetInt;
using engine::PlayerPrefs::HasKey;
using engine::PlayerPrefs::SetInt;

namespace {

namespace fs = std::filesystem;

// The settings file of a launch that asks this server for its remote values.
struct RemoteSettings {
  // The tests make this before the Game, so the address is in place when the services start. It
  // goes into the JSON text as it is and must therefore contain no quotes or backslashes.
  explicit RemoteSettings(const std::string& url) {
    engine::Settings::loadText(R"({"remoteConfig": {"url": ")" + url + "\"}}", "test.json");
  }
  // Settings are shared by the whole process; without the reset, a later test that expects no
  // address would still have this one.
  ~RemoteSettings() { engine::Settings::reset(); }
};

// The game's own log lines, without the engine's.
std::vector<std::string> logLines(Game& g) {
  std::vector<std::string> out;
  for (const Json& e : g.events("log")) {
    const std::string line = e["message"];
    // The prefix "[seams] " is eight characters long, hence the 8.
    if (line.starts_with("[seams] ")) out.push_back(line.substr(8));
  }
  return out;
}

// A snapshot of the tuning values, compared as a whole. Braced lists follow the declaration order,
// three numbers and then four truth values: {3, 30, 4, true, false, true, false} is rate-us 3,
// advert timer 30, bonus level 4, celebration on, level sounds off, text on, sound off.
struct Tunables {
  std::int64_t showRateUsNum, adTimer, showBonusLevelNum;
  bool isCelebration, levelSounds, textOnly, soundOnly;
  bool operator==(const Tunables&) const = default;
};

// Lets a failed comparison print in words. The values appear in the order in which the game
// applies them, which is not the order of the fields, so the point where an apply stopped is easy
// to see.
std::ostream& operator<<(std::ostream& o, const Tunables& t) {
  return o << "rateUs " << t.showRateUsNum << ", celebration " << t.isCelebration << ", adTimer " << t.adTimer
           << ", levelSounds " << t.levelSounds << ", bonus " << t.showBonusLevelNum << ", text " << t.textOnly
           << ", sound " << t.soundOnly;
}

// The values are static members of firebasecall, so this copies what they hold at the moment of
// the call. The order must match the fields of Tunables, since the compiler would accept two
// numbers swapped.
Tunables tunables() {
  return {firebasecall::showRateUsNum, firebasecall::adTimer,     firebasecall::showBonusLevelNum,
          firebasecall::isCelebration, firebasecall::levelSounds, firebasecall::textOnly,
          firebasecall::soundOnly};
}

// Level sounds are the only value that starts as true, so a served "false" can be told from a step
// that was never reached.
const Tunables kDefaults{0, 0, 0, false, true, false, false};

struct Served {
  const char* name;
  int status;
  std::string body;
  Tunables expected;
  std::string outcomeLine;  // the log lines after "Fetching data..."
  std::string statusLine;   // (its beginning)
};

// googletest finds this by its name and prints the case's name in place of the bytes of the
// struct.
void PrintTo(const Served& s, std::ostream* o) { *o << s.name; }

class RemoteSettingsApply : public testing::TestWithParam<Served> {};

// The server, the settings and the game are made in this order and destroyed in reverse, so the
// address is known before the services start and the server outlives the game that asks it. The
// values are checked first, then the two log lines that follow "Fetching data...".
TEST_P(RemoteSettingsApply, InTheirOrderUpToTheFirstValueThatCannotBeRead) {
  const Served& s = GetParam();
  test::LoopbackServer server(test::LoopbackServer::answer(s.status, s.body));
  RemoteSettings settings(server.url("/config"));
  Game g;
  addServices();
  g.frames(6);
  EXPECT_EQ(tunables(), s.expected);
  // The fetch's own lines; the advert manager starting up meanwhile logs its own.
  std::vector<std::string> lines = logLines(g);
  std::erase_if(lines, [](const std::string& l) {
    return !l.starts_with("Fetch") && !l.starts_with("Remote data") && !l.starts_with("Latest Fetch");
  });
  const auto fetching = std::find(lines.begin(), lines.end(), "Fetching data...");
  // These two must end the test on failure: stepping on from end() is undefined, and the checks
  // below read the two entries after this one.
  ASSERT_NE(fetching, lines.end());
  ASSERT_LT(fetching + 2, lines.end());
  EXPECT_EQ(fetching[1], s.outcomeLine);
  // Only the beginning is compared, because a time follows it in some of the lines.
  EXPECT_TRUE(fetching[2].starts_with(s.statusLine)) << fetching[2];
}

// Every value is sent as text, numbers and truth values included; "1" is read as true and "no" as
// false.
const std::string kFull =
    R"({"RateUsOnLevel": "3", "ConfettiCelebration": "true", "AdTimer": "30", "LevelSounds": "false",
        "BonusLevelNum": "4", "TextOnly": "1", "SoundOnly": "no"})";

// Takes one key out of the full set, so that a case differs from FullSet in that key alone.
std::string without(const std::string& key) {
  Json j = Json::parse(kFull);
  j.erase(key);
  return j.dump();
}

std::string with(const std::string& key, const std::string& value) {
  Json j = Json::parse(kFull);
  j[key] = value;
  return j.dump();
}

const std::string kDone = "Fetch completed successfully!";
const std::string kError = "Fetch encountered an error.";
const std::string kReady = "Remote data loaded and ready (last fetch time ";
const std::string kFailed = "Fetch failed for unknown reason";

// The expected values show where each apply stopped. Without AdTimer, the rate-us number and the
// celebration are already set and all later values keep their defaults. Without RateUsOnLevel,
// which comes first, nothing is applied, yet the fetch itself still counts as successful. "maybe"
// is no truth value and stops the apply at LevelSounds, and "4.5" is no whole number and stops it
// one step later. The 503 and 429 answers carry the full set to show that a body with an error
// status is not used.
INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteSettingsApply,
    testing::Values(
        Served{"FullSet", 200, kFull, {3, 30, 4, true, false, true, false}, kDone, kReady},
        Served{"WithoutAdTimer", 200, without("AdTimer"), {3, 0, 0, true, true, false, false}, kDone, kReady},
        Served{"WithoutRateUsOnLevel", 200, without("RateUsOnLevel"), kDefaults, kDone, kReady},
        // A missing truth value reads as false and the step goes on.
        Served{"WithoutLevelSounds", 200, without("LevelSounds"), {3, 30, 4, true, false, true, false}, kDone, kReady},
        Served{"BadTruthValue", 200, with("LevelSounds", "maybe"), {3, 30, 0, true, true, false, false}, kDone, kReady},
        Served{"BadNumber", 200, with("BonusLevelNum", "4.5"), {3, 30, 0, true, false, false, false}, kDone, kReady},
        Served{"NotJson", 200, "Service Unavailable", kDefaults, kError, kFailed},
        Served{"NotStrings", 200, R"({"RateUsOnLevel": ["3"]})", kDefaults, kError, kFailed},
        Served{"ServerError", 503, kFull, kDefaults, kError, kFailed},
        Served{"Throttled", 429, kFull, kDefaults, kError, "Fetch throttled until "}),
    [](const testing::TestParamInfo<Served>& p) { return p.param.name; });

TEST(RemoteSettings, WithoutAnAddressTheDefaultsHoldAndOneQuietLineSaysSo) {
  Game g;
  addServices();
  g.frames(4);
  EXPECT_EQ(tunables(), kDefaults);
  std::vector<std::string> fetchLines;
  for (const Json& e : g.events("log")) {
    const std::string line = e["message"];
    // "etch" matches both "Fetch" and "fetch". The starting line is left out, so what remains must
    // be the single cancel line.
    if (line.find("etch") != std::string::npos && line != "[seams] Fetching data...") {
      // The level is kept in front of the text, so the same words logged as a warning or an error
      // would fail the comparison.
      fetchLines.push_back(e["level"].get<std::string>() + " " + line);
    }
  }
  EXPECT_EQ(fetchLines, std::vector<std::string>{"info [seams] Fetch canceled."});
  EXPECT_TRUE(firebasecall::firebaseInitialized) << "events still go to the analytics service offline";
}

// --- the shipped tuning -------------------------------------------------------------------------

// What the remote rules make of the shipped tuning file's text for `key`.
engine::ConfigValue shipped(const std::string& key) {
  std::ifstream in(SEAMS_CONFIG "/tuning.json");
  const Json tuning = Json::parse(in);
  // Marked as a remote value so that the text is converted by the same rules as a server's answer.
  // A key missing from the file throws in at().
  return {tuning.at(key).get<std::string>(), engine::ValueSource::Remote};
}

TEST(ShippedTuning, TheSettingsOfMakeRunApplyTheTuningFileAsAServerAnswer) {
  engine::Settings::load(SEAMS_CONFIG "/default.json");
  Game g;
  addServices();
  engine::createGameObject("AB").addComponent<ABTestController>();
  g.frames(6);
  // The expected values are read from the tuning file itself, so a change of tuning does not break
  // this comparison; the checks further down set the bounds such a change must keep.
  const Tunables expected{*shipped("RateUsOnLevel").longValue(),  *shipped("AdTimer").longValue(),
                          *shipped("BonusLevelNum").longValue(),  *shipped("ConfettiCelebration").booleanValue(),
                          *shipped("LevelSounds").booleanValue(), *shipped("TextOnly").booleanValue(),
                          *shipped("SoundOnly").booleanValue()};
  EXPECT_EQ(tunables(), expected) << "every key is applied";
  // What the game is tuned for, as the project ships it.
  EXPECT_TRUE(firebasecall::isCelebration);
  EXPECT_TRUE(firebasecall::textOnly && firebasecall::soundOnly) << "praise picture and sound";
  EXPECT_GE(firebasecall::adTimer, 20);
  EXPECT_LE(firebasecall::adTimer, 40);
  EXPECT_GT(firebasecall::showRateUsNum, 1);
  EXPECT_GT(firebasecall::showBonusLevelNum, 0);
  EXPECT_EQ(ABTestController::useNoNet, 0) << "offline, no panel covers the levels";
}

TEST(ShippedTuning, AValueThatCannotBeReadStopsTheApplyThereAsFromAServer) {
  const fs::path dir = fs::path(testing::TempDir()) / "tuning_bad_value";
  fs::create_directories(dir);
  Json tuning = Json::parse(std::ifstream(SEAMS_CONFIG "/tuning.json"));
  // AdTimer is third in the apply order, so the rate-us number and the celebration still come from
  // the file, while the timer and everything after it stay at their defaults.
  tuning["AdTimer"] = "thirty";
  std::ofstream(dir / "tuning.json") << tuning.dump();
  std::ofstream(dir / "settings.json") << R"({"remoteConfig": {"url": "file:tuning.json"}})";
  engine::Settings::load((dir / "settings.json").string());  // the file's own directory, not the working one
  Game g;
  addServices();
  g.frames(6);
  EXPECT_EQ(tunables(), (Tunables{*shipped("RateUsOnLevel").longValue(), 0, 0,
                                  *shipped("ConfettiCelebration").booleanValue(), true, false, false}));
}

// --- the A/B switch -----------------------------------------------------------------------------

struct Launch {
  const char* name;
  std::string served;   // the value of "UseNoNet"; empty: the server does not send it
  bool receivedBefore;  // an earlier launch has had its answer
  int useNoNet;
  int storedPrefs;  // -1: no key
};

void PrintTo(const Launch& l, std::ostream* o) { *o << l.name; }

class ABSwitch : public testing::TestWithParam<Launch> {};

TEST_P(ABSwitch, StoresTheServedValueOnce) {
  const Launch& l = GetParam();
  // An empty value stands for a server that answers properly but without the key, which is a
  // different case from a failed fetch.
  const std::string body = l.served.empty() ? "{}" : R"({"UseNoNet": ")" + l.served + "\"}";
  test::LoopbackServer server(test::LoopbackServer::answer(200, body));
  RemoteSettings settings(server.url());
  Game g;
  // The preferences of an earlier launch are written before the controller exists, so it finds
  // them when it starts.
  if (l.receivedBefore) {
    SetInt("ABTestFreeFlowBRecieved", 1);
    SetInt("useNoNetPrefs", 0);
  }
  engine::createGameObject("Services").addComponent<ABTestController>();
  g.frames(4);
  EXPECT_EQ(ABTestController::useNoNet, l.useNoNet);
  // -1 stands for a missing key, which keeps "nothing stored" apart from a stored 0.
  EXPECT_EQ(HasKey("useNoNetPrefs") ? GetInt("useNoNetPrefs") : -1, l.storedPrefs);
  // The mark is set in every case, also when the served value was neither 0 nor 1 and nothing was
  // stored.
  EXPECT_EQ(GetInt("ABTestFreeFlowBRecieved"), 1);
}

// "2" leaves the switch at 0 and stores nothing, while an answer without the key counts as 1 and
// is stored. In the last case the server sends 1, but the 0 stored by the earlier launch wins.
INSTANTIATE_TEST_SUITE_P(Launches, ABSwitch,
                         testing::Values(Launch{"FirstReceivesZero", "0", false, 0, 0},
                                         Launch{"FirstReceivesOne", "1", false, 1, 1},
                                         Launch{"FirstReceivesOther", "2", false, 0, -1},
                                         Launch{"FirstWithoutTheKeyTakesOne", "", false, 1, 1},
                                         Launch{"LaterKeepsTheStoredValue", "1", true, 0, 0}),
                         [](const testing::TestParamInfo<Launch>& p) { return p.param.name; });

TEST(ABSwitch, TestModeStoresItsOwnValue) {
  Game g;
  ABTestController& ab = engine::createGameObject("Services").addComponent<ABTestController>();
  // Both fields are set before the first frame runs, so the controller has its test value from the
  // start.
  ab.isTestingNoNet = true;
  ab.testingNoNetValue = 0;
  g.frames(3);
  EXPECT_EQ(ABTestController::useNoNet, 0);
  EXPECT_EQ(GetInt("useNoNetPrefs", -1), 0);
  // Test mode stores its value but does not set the mark of a received answer.
  EXPECT_FALSE(HasKey("ABTestFreeFlowBRecieved"));
}

// --- senders ------------------------------------------------------------------------------------

TEST(GameDataAnalytics, NestsItsListWithoutEscaping) {
  // The last entry is the value and each entry before it becomes a key around what follows:
  // Level_5 and Complete give {"Level_5":"Complete"}. A single entry is just a quoted text, an
  // empty list gives empty text and not {}, an empty entry still becomes a key, and a quote inside
  // an entry passes through unchanged.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, ""},
      {{"Complete"}, "\"Complete\""},
      {{"Level_5", "Complete"}, "{\"Level_5\":\"Complete\"}"},
      {{"Interstitial", "Default", "ApplovinMax"}, "{\"Interstitial\":{\"Default\":\"ApplovinMax\"}}"},
      {{"Rewarded", "", "ApplovinMax"}, "{\"Rewarded\":{\"\":\"ApplovinMax\"}}"},
      {{"a\"b", "c"}, "{\"a\"b\":\"c\"}"},
  };
  for (const auto& [list, nested] : cases) EXPECT_EQ(GameDataAnalytics::NestedText(list), nested);
}

TEST(Attribution, EveryReportReachesTheCustomEventServiceWhileItIsActive) {
  Game g;
  engine::GameObject& services = engine::createGameObject("Services");
  services.addComponent<AdjustCustomEvent>();
  ByteBrewCustom& d = services.addComponent<ByteBrewCustom>();
  g.frames(3);  // a new installation is attributed as organic
  // Reads the events of the whole run at each call, so the sizes checked below are running totals.
  auto reports = [&] {
    std::vector<std::string> out;
    for (const Json& e : g.events("analytics_event")) {
      if (e["name"] == "ThirdPartyAttribution") out.push_back(e["parameters"].dump());
    }
    return out;
  };
  // The parameters are a list of pairs, so their order is checked too, and fields without a value
  // are sent as empty text instead of being left out.
  const std::string organic = R"([["Network","Organic"],["Campaign",""],["AdSet",""],["AdGroup",""]])";
  EXPECT_EQ(reports(), std::vector<std::string>{organic});
  // The attributes have not changed, but asking again must still send a second report.
  AdjustCustomEvent::Instance->UpdateAttributes();
  EXPECT_EQ(reports().size(), 2u);
  d.setEnabled(false);
  AdjustCustomEvent::Instance->UpdateAttributes();
  EXPECT_EQ(reports().size(), 2u) << "a deactivated sender has stopped listening";
}

TEST(PublisherPlugin, HearsOfEverySceneAndGetsItsDelayedCalls) {
  Game g;
  // The position in this list is the scene's number, so loadScene(2) below brings up level1.
  g.rt.setBuildList({"scenes/splash.json", "scenes/Gameplay.json", "scenes/level1.json"});
  engine::createGameObject("Publisher Plugin").addComponent<UseOfPrefListner>();
  // Four seconds of game time at 60 frames a second, long enough for the delayed calls to come
  // before the next scene is loaded.
  g.frames(60 * 4);
  engine::SceneManager::loadScene(2);
  g.frames(2);
  std::vector<std::string> calls;
  for (const Json& e : g.events("plugin_call")) {
    if (e["method"] == "getInstance") continue;  // once per process, whichever test came first
    // Each call becomes one line of method, whole second and arguments. The 0.01 is added before
    // the fraction is cut off, because a time summed from frames can fall just short: 0.995
    // becomes 1.005 and counts as second 1.
    std::string line =
        e["method"].get<std::string>() + " @" + std::to_string(static_cast<int>(e["t"].get<double>() + 0.01));
    // An argument is recorded as a pair with its value second; a call without arguments falls back
    // to an empty list.
    for (const Json& a : e.value("arguments", Json::array())) line += " " + a[1].get<std::string>();
    calls.push_back(line);
  }
  const std::string activity = engine::publisher_plugin::hostActivity();
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "CurrentLoadedScene @0 " + activity + " Untitled -2 -2",
                       "SetHandler @0",
                       "updateWaitTime @1 2300",
                       "SetHandler @1",
                       "SetHandler @2",
                       "SetHandler @3",
                       "CurrentLoadedScene @4 " + activity + " level1 -2 -2",
                   }));
}

// --- real launches ------------------------------------------------------------------------------

// `seams serve-config FILE --port 0`, stopped when this goes.
class ServeConfig {
 public:
  // Starts the server as a child process whose output goes into a pipe, then waits for its first
  // line, which holds the address. Port 0 lets the system choose a free port, so the address is
  // known only once that line has been read.
  explicit ServeConfig(const std::string& file) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the writing end of the pipe; the reading end, which
    // only the parent uses, is closed there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args{SEAMS_BINARY, "serve-config", file, "--port", "0"};
    // These pointers lead into the strings of args, so args must stay alive and unchanged until
    // the process has been spawned. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, SEAMS_BINARY, &actions, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("spawn");
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its own copy of the writing end. If it kept it, the read below would
    // wait forever when the child exits without printing, since the pipe would never report its
    // end.
    close(out[1]);
    output_ = fdopen(out[0], "r");
    char line[512];
    if (!std::fgets(line, sizeof line, output_)) throw std::runtime_error("serve-config printed nothing");
    const std::string first = line;
    url_ = first.substr(first.find("http://"));
    url_.erase(url_.find_last_not_of("\n") + 1);
  }
  // The child is asked to stop and then waited for, so it does not remain as a zombie. The pipe is
  // closed last, so the child is never left writing to a pipe without a reader.
  ~ServeConfig() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    std::fclose(output_);
  }
  const std::string& url() const { return url_; }

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
  std::string url_;
};

// Replaces what the file held. The stream closes on return, so a launch started afterwards reads
// the complete new text.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Secrets of the settings file, each of which must stay out of the trace and the log.
const std::vector<std::string> kSecrets{"zq1tok", "zq2tok", "zq3tok", "zqapptoken", "zqgameid", "zqsdkkey"};

// Every entry of kSecrets occurs in this text; a secret added to one must be added to the other,
// or the search for leaks does not cover it.
std::string settingsFile(const std::string& url) {
  return R"({"remoteConfig": {"url": ")" + url + R"("},
    "analytics": {"attribution": {"appToken": "zqapptoken", "levelStartedToken": "zq1tok",
                                  "levelFinishedToken": "zq2tok", "interstitialCountToken": "zq3tok"},
                  "D": {"android": {"gameId": "zqgameid", "sdkKey": "zqsdkkey"}}}})";
}

// What one launch left in its trace. The flags tell whether an object was ever shown during the
// run, not whether it was still visible at the end.
struct LaunchRun {
  std::string trace;
  bool celebrated = false;
  bool noInternetShown = false;
};

// A launch that plays the first level with its solution script: a first launch unless `again`.
LaunchRun launch(const fs::path& dir, const fs::path& config, bool again = false) {
  // Removing the directory takes the stored progress and preferences with it, which makes this a
  // first launch. With `again` they stay, and the game continues from them.
  if (!again) fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = std::string(SEAMS_BINARY) + " --headless --quiet --seconds 14 --seed 1 --input " +
                          SEAMS_PLAYTHROUGHS + "/level1.jsonl --data-dir " + dir.string() + " --config " +
                          config.string() + " --trace " + (dir / "trace.jsonl").string();
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  LaunchRun r;
  r.trace = readFile(dir / "trace.jsonl");
  std::istringstream lines(r.trace);
  for (std::string line; std::getline(lines, line);) {
    const Json j = Json::parse(line);
    // The |= keeps the flag once it is set, so a later line that hides the object does not clear
    // it.
    r.celebrated |= j["type"] == "object_active" && j["name"] == "Celebration" && j["active"] == true;
    r.noInternetShown |= j["type"] == "object_active" && j["name"] == "No Internet Panel" && j["active"] == true;
  }
  return r;
}

TEST(ServeConfigLaunch, EachLaunchPlaysWithWhatTheFileSaysThen) {
  const fs::path dir = fs::path(testing::TempDir()) / "serve_config_launch";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path served = dir / "remote.json";
  writeFile(served, R"({"RateUsOnLevel": "0", "ConfettiCelebration": "true"})");
  // The server keeps running while its file is rewritten further down, so the second launch shows
  // that the file is read again and not kept from the start.
  ServeConfig server(served.string());
  const fs::path config = dir / "settings.json";
  writeFile(config, settingsFile(server.url() + "config"));

  const LaunchRun first = launch(dir / "first", config);
  EXPECT_TRUE(first.celebrated) << "the served file turns the celebration on";
  writeFile(served, R"({"RateUsOnLevel": "0", "ConfettiCelebration": "false"})");
  // Uses its own data directory and so is a first launch like the one before; the celebration
  // value in the served file is the only setting that differs.
  const LaunchRun second = launch(dir / "second", config);
  EXPECT_FALSE(second.celebrated) << "the edited file reached the next launch";

  for (const std::string& secret : kSecrets) {
    EXPECT_EQ(first.trace.find(secret), std::string::npos) << secret << " in the trace";
    EXPECT_EQ(readFile(dir / "first" / "seams.log").find(secret), std::string::npos) << secret << " in the log";
  }

  // What the game reported, as a person reads it back.
  FILE* p =
      popen((std::string(SEAMS_BINARY) + " events --service D --data-dir " + (dir / "first").string()).c_str(), "r");
  ASSERT_TRUE(p);
  std::string printed;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p)) printed += buffer;
  // pclose waits for the command and returns its status, so this also checks that the listing
  // ended without an error.
  EXPECT_EQ(pclose(p), 0);
  // The newline belongs to the match: without it, LevelNo=1 would also be found in LevelNo=10.
  EXPECT_NE(printed.find(" D Progression LevelStatus=Start LevelNo=1\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find(" D Progression LevelStatus=Complete LevelNo=1\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find(" C "), std::string::npos) << "only service D was asked for";
}

TEST(ShippedTuningLaunch, OfflineNoPanelCoversTheLevelOnTheFirstLaunchNorOnALaterOne) {
  const fs::path dir = fs::path(testing::TempDir()) / "shipped_tuning_offline";
  fs::create_directories(dir);
  const fs::path config = dir / "settings.json";
  // The tuning is named by its full place on disk because this settings file lies in the test's
  // own directory. Reachability "none" makes the game believe it is offline, while the file can
  // still be read.
  writeFile(config, R"({"remoteConfig": {"url": "file:)" + std::string(SEAMS_CONFIG) +
                        R"(/tuning.json"}, "connectivity": {"reachability": "none"}})");
  const LaunchRun first = launch(dir / "data", config);
  EXPECT_TRUE(first.celebrated) << "the shipped tuning is played";
  EXPECT_FALSE(first.noInternetShown);
  // Runs in the same data directory without clearing it, so this launch finds the preferences that
  // the first one stored.
  const LaunchRun later = launch(dir / "data", config, true);
  EXPECT_FALSE(later.noInternetShown) << "the installation keeps the A/B answer it was given";
}

TEST(ServeConfigLaunch, AServerSendingItsHeadersAByteASecondDelaysNeitherTheLevelNorTheExit) {
  const fs::path dir = fs::path(testing::TempDir()) / "slow_config_launch";
  fs::create_directories(dir);
  // At one byte a second, the status line "HTTP/1.1 200 OK" alone takes fifteen seconds, far
  // beyond the three-second limit that the log line at the end names.
  test::TricklingServer server(test::TricklingServer::headersThenBody(R"({"ConfettiCelebration": "true"})"), 0,
                               std::chrono::seconds(1));
  const fs::path config = dir / "settings.json";
  writeFile(config, settingsFile(server.url()));
  const test::Stopwatch clock;
  const LaunchRun run = launch(dir / "run", config);
  // A wide bound on real time: it does not measure speed, but fails if the launch or its exit
  // waits for the slow answer.
  EXPECT_LT(clock.seconds(), 60.0);
  EXPECT_NE(run.trace.find(R"("text":"Level 2")"), std::string::npos) << "level 1 was played and won";
  EXPECT_FALSE(run.celebrated) << "nothing of the unfinished answer is used";
  EXPECT_NE(readFile(dir / "run" / "seams.log").find("remote configuration not fetched: timed out after 3 s"),
            std::string::npos);
}

}  // namespace

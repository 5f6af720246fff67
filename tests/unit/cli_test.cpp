// The seams program end to end: a headless run of the demo and the refusals of bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "run_command.h"

namespace {

using Result = test::CommandResult;
using test::runSeams;

// One scratch directory per test, so that tests can run in parallel.
std::string tempDir() {
  // A parameterised test's name holds a slash before its index, as in
  // "BadArgumentsOrDataWithOneLine/3", which would make a nested directory. The suite name is not
  // included, so two tests in this file must not share a name.
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::string d = testing::TempDir() + "/cli_" + name;
  // Leftovers of an earlier run go first: an old store would carry its progress into this one.
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}

// The temporary stream closes at the end of its statement, so the text is in the file before the
// path is returned. The parent directory must exist already.
std::string writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
  return path;
}

TEST(Cli, HeadlessDemoRunWritesTheTraceAndExitsCleanly) {
  const std::string d = tempDir();
  // The data directory lies in the scratch directory, so the run starts without saved progress and
  // leaves its store and log where the test can look for them.
  Result r = runSeams("--headless --frames 120 --seed 7 --trace " + d + "/t.jsonl --data-dir " + d + "/data");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("120 frames"), std::string::npos) << r.output;
  std::ifstream in(d + "/t.jsonl");
  int sceneLoads = 0, starts = 0, logs = 0;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    // Each comparison adds 0 or 1. A key that a line lacks reads as null and compares unequal, so
    // lines of other types count as 0.
    sceneLoads += j["type"] == "scene_loaded";
    starts += j["type"] == "lifecycle" && j["hook"] == "Start";
    logs += j["type"] == "log";
  }
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_GT(starts, 0);
  EXPECT_GT(logs, 0);
  EXPECT_TRUE(std::filesystem::exists(d + "/data/store.db"));
  EXPECT_TRUE(std::filesystem::exists(d + "/data/seams.log"));
}

TEST(Cli, SameSeedSameTrace) {
  const std::string d = tempDir();
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    const std::string t = d + "/t" + std::to_string(i) + ".jsonl";
    // A fresh store each time: a run leaves its progress behind for the next launch.
    ASSERT_EQ(
        runSeams("--headless --seconds 3 --seed 11 --trace " + t + " --data-dir " + d + "/data" + std::to_string(i))
            .status,
        0);
    std::ifstream in(t);
    // The whole file is taken byte for byte, so the traces may hold nothing that varies between
    // runs, such as a wall-clock time.
    traces[i].assign(std::istreambuf_iterator<char>(in), {});
  }
  // Two empty traces would be equal too; this rules that out.
  EXPECT_FALSE(traces[0].empty());
  EXPECT_EQ(traces[0], traces[1]);
}

// `seams types`: the reference of every registered type, or of one; an unknown name is refused.
TEST(Cli, TypesPrintsFieldsWithKindDefaultAndMeaningAndMethods) {
  const Result all = runSeams("types");
  ASSERT_EQ(all.status, 0) << all.output;
  // The newline after the first two names ties each match to the end of a line, so a longer name
  // that merely begins the same way does not count.
  for (const char* line : {"Rigidbody\n", "headCollisionBreak\n", "  method ", "  routine "}) {
    EXPECT_NE(all.output.find(line), std::string::npos) << line;
  }
  const Result one = runSeams("types Rigidbody");
  ASSERT_EQ(one.status, 0) << one.output;
  EXPECT_NE(one.output.find("  mass: float = 1\n      mass of the body, kilograms"), std::string::npos) << one.output;
  // This name is in the full listing checked above, so its absence shows that asking for one type
  // leaves the others out.
  EXPECT_EQ(one.output.find("headCollisionBreak"), std::string::npos);
  const Result joint = runSeams("types HingeJoint");
  EXPECT_NE(joint.output.find("      .targetVelocity: float  speed the motor turns towards"), std::string::npos)
      << joint.output;
  const Result unknown = runSeams("types NoSuchType");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.output.find("no type named 'NoSuchType'"), std::string::npos) << unknown.output;
}

TEST(Cli, LintPassesTheGamesAssetsAndNamesEveryProblemOfBadOnes) {
  // Without --assets the check runs on the game's own assets, so a mistake in any file it covers
  // fails this test too.
  Result good = runSeams("lint");
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_NE(good.output.find("0 problems"), std::string::npos) << good.output;

  const std::string d = tempDir();
  std::filesystem::create_directories(d + "/scenes");
  std::filesystem::create_directories(d + "/prefabs");
  // The list names four scenes but gone.json is never written. Counting from 0 it is scene 2, the
  // number the expected message carries.
  writeFile(d + "/scenes/build.json",
            R"({"scenes": ["scenes/start.json", "scenes/odd.json", "scenes/gone.json", "scenes/props.json"]})");
  writeFile(
      d + "/scenes/start.json",
      R"({"objects": [{"name": "Dancer", "components": [{"type": "Animator", "states": [{"name": "Spin", "clip": "NoSuchClip"}]}]},
                      {"name": "Title", "components": [{"type": "Text", "text": "Hi", "font": "Comic Serif"}]}]})");
  writeFile(d + "/scenes/odd.json", R"({"objects": [{"name": "Odd", "components": [{"type": "NoSuchComponent"}]}]})");
  writeFile(d + "/scenes/props.json", R"({"objects": [{"name": "Crate", "components": [
      {"type": "MeshFilter", "mesh": "models/gone.glb#Crate"},
      {"type": "MeshRenderer", "material": {"texture": "textures/gone.png"}}]}]})");
  // The scene list does not mention this prefab, so its misspelt field is found only if prefabs
  // are checked in their own right.
  writeFile(d + "/prefabs/crate.json", R"({"name": "Crate", "components": [{"type": "Rigidbody", "mas": 3}]})");
  Result bad = runSeams("lint --assets " + d);
  EXPECT_EQ(bad.status, 1) << bad.output;
  // One run must report everything: the missing scene, the unknown component, the unknown field,
  // the clip, the font, the mesh and the texture make the 7 problems of the last entry. A new
  // mistake in the files above changes that count.
  for (const char* expected :
       {"scene 2 'scenes/gone.json' does not exist", "unknown component type 'NoSuchComponent'",
        "prefabs/crate.json: object 'Crate': Rigidbody: unknown field 'mas'",
        "scenes/start.json: object 'Dancer': Animator state 'Spin'", "scenes/start.json: unknown font 'Comic Serif'",
        "scenes/props.json: mesh \"models/gone.glb#Crate\": cannot open the model models/gone.glb",
        "scenes/props.json: cannot load the texture textures/gone.png", "7 problems"}) {
    EXPECT_NE(bad.output.find(expected), std::string::npos) << expected << "\n" << bad.output;
  }
}

// One row of the table below: a command line, a file to prepare for it if it needs one, and what
// the output must and must not contain.
struct Refusal {
  std::string args;  // {d} stands for a scratch directory
  // Relative to the scratch directory; when empty, no file is made.
  std::string fileName;
  // The content of a text file or the target of a link; a pipe ignores it.
  std::string fileText;
  // A part of the expected output, not the whole line, so rows can leave out paths and wording
  // that do not matter.
  std::string message;
  enum { Text, Fifo, Link } make = Text;  // Link: fileName links to fileText
  // Rows that leave this empty skip the check. It is for values such as secrets that an error
  // message must not repeat.
  std::string mustNotShow = {};
};

class CliRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(CliRefuses, BadArgumentsOrDataWithOneLine) {
  const std::string d = tempDir();
  const Refusal& c = GetParam();
  if (!c.fileName.empty()) {
    const std::string path = d + "/" + c.fileName;
    if (c.make == Refusal::Text) writeFile(path, c.fileText);
    if (c.make == Refusal::Fifo) {
      // Opening a pipe for reading waits until someone writes to it, and nobody does here. A
      // program that opened the file before looking at its kind would hang rather than fail.
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    // The target is used as given and lies outside the scratch directory for /dev/full, a device
    // on which every write fails as if the disk had no space.
    if (c.make == Refusal::Link) std::filesystem::create_symlink(c.fileText, path);
  }
  std::string args = c.args;
  // Replaces each {d} until none is left, so a row may use it more than once: "--config
  // {d}/c.json" gets the scratch path in front of "/c.json". This ends because the path itself
  // holds no {d}.
  for (size_t at; (at = args.find("{d}")) != std::string::npos;) args.replace(at, 3, d);
  Result r = runSeams(args + " --data-dir " + d + "/data");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  // Exactly one line break means one message: a usage text, a second error or a log line next to
  // it would fail the row.
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  // An empty string is found at position 0 of any text, so without this condition each row that
  // has no secret would fail.
  if (!c.mustNotShow.empty()) {
    EXPECT_EQ(r.output.find(c.mustNotShow), std::string::npos) << r.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefuses,
    testing::Values(
        Refusal{"--headless --frames lots", "", "", "--frames"},
        Refusal{"--headless --no-such-flag", "", "", "--no-such-flag"},
        Refusal{"--headless --scene nowhere", "", "", "no scene 'nowhere'"},
        Refusal{"--headless --config {d}/c.json", "c.json", "{\"volume\": 3}", "unknown setting 'volume'"},
        Refusal{"--headless --config {d}/c.json", "c.json", "{\n\"a\": \n}", "syntax error on line 3"},
        Refusal{"--headless --input {d}/i.jsonl", "i.jsonl", "{\"t\": 0, \"tap\": [1, 2]}\n{\"t\": 1}",
                "line 2: no action"},
        // Numbers: out of range, not finite, beyond their type; ranges in plain figures.
        Refusal{"--headless --frame-time nan", "", "", "--frame-time takes seconds from 0.0001 to 1; got 'nan'"},
        Refusal{"--headless --frame-time 0", "", "", "--frame-time takes seconds from 0.0001 to 1"},
        Refusal{"--headless --frame-time -0.5", "", "", "--frame-time takes seconds from 0.0001 to 1"},
        Refusal{"--headless --frames 99999999999999999999", "", "",
                "--frames takes a whole number from 0 to 9223372036854775807"},
        Refusal{"--headless --frames 1e30", "", "", "--frames takes a whole number"},
        Refusal{"--headless --seconds nan", "", "", "--seconds takes a finite number of seconds"},
        Refusal{"--headless --seconds -1", "", "", "--seconds takes a finite number of seconds"},
        Refusal{"--headless --seed 18446744073709551616", "", "",
                "--seed takes a whole number from 0 to 18446744073709551615"},
        Refusal{"--headless --level 0", "", "", "--level takes a level number from 1"},
        Refusal{"--headless --screenshot-frame 0", "", "", "--screenshot-frame takes a frame number from 1"},
        // Sizes and names that cannot be used.
        Refusal{"--headless --window ''", "", "", "--window takes WxH"},
        Refusal{"--headless --render --window 16384x16384", "", "", "each side from 16 to 8192"},
        Refusal{"--headless --trace ''", "", "", "--trace needs a file name"},
        Refusal{"--headless --audio-out ''", "", "", "--audio-out needs a file name"},
        // Files that are no regular files, or too large to be what they claim.
        Refusal{"--headless --input {d}/pipe", "pipe", "", "the input script must be a regular file", Refusal::Fifo},
        Refusal{"--headless --config {d}/pipe", "pipe", "", "the settings file must be a regular file", Refusal::Fifo},
        Refusal{"--headless --scene {d}/pipe.json", "pipe.json", "", "must be a regular file", Refusal::Fifo},
        Refusal{"--headless --input /dev/zero", "", "", "the input script must be a regular file"},
        Refusal{"--headless --config {d}/c.json", "c.json", std::string(2 << 20, ' '), "larger than 1 MiB"},
        // Recordings: an unknown kind, a file that cannot be made, a disk that is full.
        Refusal{"--headless --audio-out {d}/x.mp3", "", "", "--audio-out records .wav or .ogg files"},
        Refusal{"--headless --quiet --frames 30 --audio-out {d}/no/x.wav", "", "", "cannot write the sound recording"},
        Refusal{"--headless --quiet --frames 30 --audio-out {d}/full.wav", "full.wav", "/dev/full",
                "cannot write the sound recording", Refusal::Link},
        // A secret given with the wrong type: named, never shown.
        Refusal{"--headless --config {d}/c.json", "c.json", R"({"ads": {"sdkKey": 73518842906613}})",
                "setting 'ads.sdkKey' must be a string, got a number", Refusal::Text, "73518842906613"}));

}  // namespace

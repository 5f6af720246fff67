#pragma once
// The `seams` program: command line, boot and the frame loop driver.
#include <cstdint>
#include <string>
#include <vector>

namespace seams {

struct AppOptions {
  bool headless = false;
  long long frames = -1;  // -1: not bounded by frames
  double seconds = -1.0;  // game time; -1: not bounded by time
  double frameTime = 1.0 / 60.0;
  std::string scene = "0";  // name or build index
  std::string inputScript;
  std::string tracePath;
  std::string dataDir;
  std::string configPath;
  std::string assetDir;
  bool seeded = false;  // false: a random seed
  std::uint64_t seed = 0;
  bool quiet = false;
  bool lint = false;    // `seams lint`: check the assets instead of running
  bool bench = false;   // `seams bench`: print the game's figures instead of running
  std::string scripts;  // bench: the folder of the levels' solution scripts
  bool soak = false;    // `seams soak`: play levels with random input, check memory stays flat
  int soakLevels = 500;
  std::string audioOut;  // record what would be heard into this WAV or Ogg file
  int level = 0;         // --level N: start at level N; 0: the stored level
  int windowWidth = 540;
  int windowHeight = 960;
  bool render = false;  // headless runs: draw offscreen pixels
  std::string screenshotPath;
  long long screenshotFrame = 1;
  bool serveConfig = false;  // `seams serve-config FILE`: serve a remote configuration file
  std::string serveConfigFile;
  int servePort = 8765;
  bool events = false;  // `seams events`: print the stored analytics events
  std::string eventService;
  std::string eventName;
  bool types = false;    // `seams types [NAME]`: print the registered types
  std::string typeName;  // types: only this one
};

// Parses the command line; returns the exit code to stop with, or -1 to run.
int parseCommandLine(int argc, char** argv, AppOptions& options);
// Runs the game; returns the process exit status. noexcept, as an escaping exception ends the
// program anyway: calls that cannot throw are plain calls, which the browser build's frame loop
// needs on its way down from main (src/platform/core/frame_loop.h).
int run(const AppOptions& options) noexcept;
// `seams lint`: prints every problem of the assets; 0 when there is none.
int lint(const AppOptions& options);
// `seams bench`: plays every level with its solution and prints `figure NAME VALUE UNIT` lines.
int bench(const AppOptions& options);
// `seams soak`: plays soakLevels levels with random touches; 0 when memory stayed flat.
int soak(const AppOptions& options);

// `seams serve-config`: serves the file on 127.0.0.1 until stopped, reading it afresh for
// every request; 1 when the port cannot be taken.
int serveConfig(const AppOptions& options);
// `seams events`: prints the events stored in the data directory, one line each, oldest first.
int printEvents(const AppOptions& options);
// `seams types [NAME]`: prints every registered type (or the one named) with its fields, their
// kinds, defaults and meanings, its methods and routines; 1 for an unknown name.
int printTypes(const AppOptions& options);

// $XDG_DATA_HOME/seams, or ~/.local/share/seams.
std::string defaultDataDir();

}  // namespace seams

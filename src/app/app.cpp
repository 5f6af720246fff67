/*
 * Turns the command line into an AppOptions and carries out either one game run or one asset check
 * from it. parseCommandLine fills the options and answers -1 when the program should go on, so any
 * other value is an exit status to stop with. run then brings things up in a fixed order:
 * directory lock, log and trace, settings and input script, store, window, and last the Runtime,
 * which uses the store, input script and window set up before it. Its frame loop tests the stop
 * conditions before each frame. Once the Runtime is gone, run saves the store, and late failures
 * are gathered into the exit status instead of cutting the shutdown short.
 */
#include "app/app.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "app/framing_check.h"
#include "app/lint.h"
#include "core/prefs_keys.h"
#include "platform/audio/audio_module.h"
#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/settings.h"
#include "platform/core/trace.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/storage/directory_lock.h"
#include "platform/storage/store.h"

#ifndef SEAMS_VERSION
#define SEAMS_VERSION "0"
#endif

namespace seams {

namespace {

// Headless runs with no bound given stop after this many frames.
constexpr long long kDefaultHeadlessFrames = 600;

// Prints the one line of a refusal; returns the exit status that goes with it.
int fail(const std::string& message) {
  std::fprintf(stderr, "seams: %s\n", message.c_str());
  return 1;
}

// Digits only, with no sign or spaces, and at most eight of them. The largest accepted text is
// 99999999, so the std::stoi calls that follow this test cannot overflow an int.
bool isNumber(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 9;
}

// The largest window side the game opens. Far beyond a phone-shaped window; software
// rasterisers have been seen to crash on framebuffers well below the maximum they report.
constexpr int kMaxWindowSide = 8192;

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. w and h are written before the range test, so "8x960" returns false with both
// already changed; use them only after a true result.
bool parseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos || !isNumber(text.substr(0, x)) || !isNumber(text.substr(x + 1))) return false;
  w = std::stoi(text.substr(0, x));
  h = std::stoi(text.substr(x + 1));
  return w >= 16 && h >= 16 && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

// Numbers are read here rather than by the parser library, which takes a number beyond its
// type for an endless run and prints its ranges as 309-digit numbers.
std::optional<std::uint64_t> wholeNumber(const std::string& text, std::uint64_t min, std::uint64_t max) {
  std::uint64_t v = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading spaces or plus sign, and no minus sign for an unsigned type. It
  // stops at the first character it can't use, so the test that `at` reached the end is what
  // refuses "12a". A number too large for 64 bits comes back as an error, not as a wrapped value.
  const auto [at, error] = std::from_chars(text.data(), end, v);
  if (text.empty() || error != std::errc() || at != end || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<double> parseSeconds(const std::string& text, double min, double max) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, v);
  // from_chars accepts "inf" and "nan" as doubles. The isfinite test is needed for NaN above all,
  // since both range comparisons are false for it and would let it through.
  if (text.empty() || error != std::errc() || at != end || !std::isfinite(v) || v < min || v > max) return std::nullopt;
  return v;
}

// %g drops trailing zeros, so the limits read "0.0001" and "1" in a message where std::to_string
// would give "0.000100" and "1.000000".
std::string shortNumber(double v) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%g", v);
  return text.data();
}

// Needs the build list loaded first. Text that passes isNumber is an index and is not looked up as
// a name: with five scenes "4" gives 4 and "5" gives -1. The caller takes any negative result as
// not found.
int resolveScene(const engine::Runtime& rt, const std::string& scene) {
  if (isNumber(scene)) {
    const int index = std::stoi(scene);
    return index < static_cast<int>(rt.buildList().size()) ? index : -1;
  }
  return rt.buildIndexOf(scene);
}

// Windowed runs aim at the device's target frame rate when one is set; vsync paces the rest.
void paceToTargetFrameRate(std::chrono::steady_clock::time_point frameStart) {
  // The deadline counts from the start of the frame, not from now, so the work already done is
  // part of the period. At 60 fps the period is about 16.7 ms: a frame that took 10 ms sleeps for
  // about 6.7 ms, and one that took 20 ms doesn't sleep because its deadline has passed.
  const int fps = engine::Device::targetFrameRate();
  if (fps > 0) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / fps));
}

}  // namespace

// A variable that is set but empty counts as unset. With neither variable usable, the data goes
// into a directory under the current one.
std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/seams";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/seams";
  return ".seams";
}

// Options bound straight to `o` are written while the parser runs, so after a refusal `o` may be
// partly filled and should not be used.
int parseCommandLine(int argc, char** argv, AppOptions& o) {
  CLI::App app{"seams: drag the rag doll into the hazard and watch it come apart at the seams"};
  app.set_version_flag("--version", SEAMS_VERSION);
  app.add_flag("--headless", o.headless, "No window: virtual clock, scripted input");
  // These hold the raw text of options that are converted after parsing. Each conversion happens
  // only if its option was given, which leaves the AppOptions default standing otherwise.
  std::string frames, seconds, frameTime, seed, screenshotFrame, level, windowSize;
  app.add_option("--frames", frames, "Stop after N frames")->type_name("N");
  app.add_option("--seconds", seconds, "Stop after S seconds of game time")->type_name("S");
  app.add_option("--frame-time", frameTime, "Seconds each headless frame advances the clocks (default 1/60)")
      ->type_name("SEC");
  CLI::Option* scene =
      app.add_option("--scene", o.scene, "Start scene: a name or build index, or a scene file (default 0)");
  CLI::Option* input =
      app.add_option("--input", o.inputScript, "Input script for headless runs (JSON lines)")->check(CLI::ExistingFile);
  CLI::Option* trace = app.add_option("--trace", o.tracePath, "Write the JSON-lines trace to FILE");
  CLI::Option* dataDir =
      app.add_option("--data-dir", o.dataDir, "Where progress and logs are kept (default $XDG_DATA_HOME/seams)");
  CLI::Option* config =
      app.add_option("--config", o.configPath, "The game's JSON settings file")->check(CLI::ExistingFile);
  CLI::Option* assets = app.add_option("--assets", o.assetDir, "Asset directory (default: the source tree's assets)");
  app.add_option("--seed", seed, "Seed of the general-purpose random generator (default: random)")->type_name("N");
  app.add_option("--level", level, "Start at level N: sets the stored level to N")->type_name("N");
  app.add_flag("--quiet", o.quiet, "Print only warnings and errors");
  CLI::Option* audioOut = app.add_option("--audio-out", o.audioOut,
                                         "Record what would be heard into FILE (.wav or .ogg) instead of playing it");
  CLI::Option* window =
      app.add_option("--window", windowSize, "Window size in pixels, WxH (default 540x960)")->type_name("WxH");
  app.add_flag("--render", o.render, "Headless runs draw real pixels offscreen");
  CLI::Option* screenshot =
      app.add_option("--screenshot", o.screenshotPath, "Save the frame given by --screenshot-frame as a PNG");
  app.add_option("--screenshot-frame", screenshotFrame, "Which frame --screenshot saves (default 1)")->type_name("N");
  CLI::App* lintCommand = app.add_subcommand("lint", "Check the build list, scenes, prefabs and clips, then stop");
  // Lets options of the main program follow the subcommand, as in `seams lint --assets DIR`;
  // without it the subcommand would refuse those it doesn't define itself.
  lintCommand->fallthrough();
  lintCommand->add_option("--scripts", o.scripts,
                          "Solution scripts for the framing check (default: tests/playthrough beside the assets)");
  CLI::App* serveCommand = app.add_subcommand("serve-config", "Serve a remote configuration file on 127.0.0.1");
  serveCommand->add_option("FILE", o.serveConfigFile, "JSON object of string values, read again at every request")
      ->required()
      ->check(CLI::ExistingFile);
  serveCommand->add_option("--port", o.servePort, "Port to listen on (default 8765; 0: any free port)")
      ->check(CLI::Range(0, 65535));
  CLI::App* eventsCommand = app.add_subcommand("events", "Print the analytics events stored in the data directory");
  eventsCommand->fallthrough();
  eventsCommand->add_option("--service", o.eventService, "Only this service: A, B, C, D or attribution");
  eventsCommand->add_option("--name", o.eventName, "Only events of this name");
  CLI::App* benchCommand = app.add_subcommand("bench", "Play every level with its solution and print the figures");
  benchCommand->fallthrough();
  benchCommand->add_option("--scripts", o.scripts, "Solution scripts (default: tests/playthrough beside the assets)");
  CLI::App* typesCommand =
      app.add_subcommand("types", "Print every component type with its fields, defaults, meanings and methods");
  typesCommand->fallthrough();
  typesCommand->add_option("NAME", o.typeName, "Only this type");
  CLI::App* soakCommand = app.add_subcommand("soak", "Play level after level with random touches, then stop");
  soakCommand->fallthrough();
  soakCommand->add_option("--levels", o.soakLevels, "How many levels (default 500)")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests are exceptions derived from ParseError, so they must be caught
    // before it. Otherwise asking for help would be reported as a refusal with status 1.
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    fail(e.what());
    return 1;
  }
  // Further on, an empty path means that the option was not given. Without this check `--data-dir
  // "$DIR"` with DIR unset would quietly use the player's own default directory, and an empty
  // --trace would run without a trace.
  for (CLI::Option* path : {scene, input, trace, dataDir, config, assets, audioOut, screenshot}) {
    if (path->count() > 0 && path->as<std::string>().empty()) {
      fail(path->get_name() + " needs a " + (path == dataDir || path == assets ? "directory" : "file name"));
      return 1;
    }
  }
  // The fields are signed, while wholeNumber reads the full unsigned range. A larger value would
  // turn negative in the cast, and a negative frame count means no bound.
  constexpr auto kMaxCount = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
  // Presence is tested by count, not by value, because 0 is a real bound: `--frames 0` stops the
  // loop before its first frame.
  if (app.count("--frames")) {
    const auto n = wholeNumber(frames, 0, kMaxCount);
    if (!n)
      return fail("--frames takes a whole number from 0 to " + std::to_string(kMaxCount) + "; got '" + frames + "'");
    o.frames = static_cast<long long>(*n);
  }
  if (app.count("--seconds")) {
    const auto s = parseSeconds(seconds, 0.0, std::numeric_limits<double>::max());
    if (!s) return fail("--seconds takes a finite number of seconds, 0 or more; got '" + seconds + "'");
    o.seconds = *s;
  }
  if (app.count("--frame-time")) {
    // The lower limit keeps the step above zero, so the virtual clock moves on every headless
    // frame. At 0.0001 a second on that clock takes 10,000 frames.
    constexpr double kMin = 1e-4, kMax = 1.0;
    const auto s = parseSeconds(frameTime, kMin, kMax);
    if (!s) {
      return fail("--frame-time takes seconds from " + shortNumber(kMin) + " to " + shortNumber(kMax) + "; got '" +
                  frameTime + "'");
    }
    o.frameTime = *s;
  }
  if (app.count("--seed")) {
    const auto n = wholeNumber(seed, 0, std::numeric_limits<std::uint64_t>::max());
    if (!n) {
      fail("--seed takes a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
           "; got '" + seed + "'");
      return 1;
    }
    // A separate flag is needed because 0 is a valid seed: `--seed 0` must differ from giving no
    // seed at all.
    o.seeded = true;
    o.seed = *n;
  }
  if (app.count("--level")) {
    constexpr auto kMaxLevel = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // The minimum is 1 because 0 in o.level stands for keeping the stored level. The maximum makes
    // the cast to int below lossless.
    const auto n = wholeNumber(level, 1, kMaxLevel);
    if (!n)
      return fail("--level takes a level number from 1 to " + std::to_string(kMaxLevel) + "; got '" + level + "'");
    o.level = static_cast<int>(*n);
  }
  if (app.count("--screenshot-frame")) {
    const auto n = wholeNumber(screenshotFrame, 1, kMaxCount);
    if (!n) {
      fail("--screenshot-frame takes a frame number from 1 to " + std::to_string(kMaxCount) + "; got '" +
           screenshotFrame + "'");
      return 1;
    }
    o.screenshotFrame = static_cast<long long>(*n);
  }
  if (window->count() > 0 && !parseSize(windowSize, o.windowWidth, o.windowHeight)) {
    fail("--window takes WxH with each side from 16 to " + std::to_string(kMaxWindowSide) + ", e.g. 540x960; got '" +
         windowSize + "'");
    return 1;
  }
  if (!o.audioOut.empty() && !engine::Audio::recordingFormatKnown(o.audioOut)) {
    fail("--audio-out records .wav or .ogg files; got '" + o.audioOut + "'");
    return 1;
  }
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  o.lint = lintCommand->parsed();
  o.serveConfig = serveCommand->parsed();
  o.events = eventsCommand->parsed();
  o.bench = benchCommand->parsed();
  o.soak = soakCommand->parsed();
  o.types = typesCommand->parsed();
  // Cannot be confused with an exit status, as a refusal gives 1 and a help or version request
  // gives 0.
  return -1;
}

// Returns 0 only when neither the asset check nor the framing check found a problem. Notes are
// printed but don't affect the status.
int lint(const AppOptions& o) {
  engine::log::setConsoleLevel(engine::log::Level::Error);
  LintReport report = lintAssets(o.assetDir);
  // Framing plays the levels, which only makes sense on assets that load.
  FramingReport framing;
  if (report.problems.empty()) framing = checkFraming(o, o.scripts);
  // Both kinds of problem end up in one list, so the printed lines, the count in the summary and
  // the exit status agree.
  report.problems.insert(report.problems.end(), framing.problems.begin(), framing.problems.end());
  for (const std::string& p : report.problems) std::printf("lint: %s\n", p.c_str());
  for (const std::string& n : framing.notes) std::printf("lint: note: %s\n", n.c_str());
  std::printf("lint: %d scenes, %d prefabs, %d clips, %d levels framed: %zu problem%s\n", report.scenes, report.prefabs,
              report.clips, framing.levels, report.problems.size(), report.problems.size() == 1 ? "" : "s");
  return report.problems.empty() ? 0 : 1;
}

// Gives 0 for a clean run, 2 when no display was found and 1 for other failures. Being noexcept,
// it must catch DataError around each load that can raise it, since an exception that escaped
// would end the program without the save at the end.
int run(const AppOptions& o) noexcept {
  engine::log::setConsoleLevel(o.quiet ? engine::log::Level::Warning : engine::log::Level::Info);
  // Before the log file, which a second game would otherwise start afresh under the first.
  std::string holder;
  // Declared before the script, store and window, so it is destroyed after them and the directory
  // stays locked while they are being taken down.
  const std::unique_ptr<engine::DirectoryLock> lock = engine::DirectoryLock::acquire(o.dataDir, holder);
  if (!lock) {
    fail("the data directory " + o.dataDir + " is in use by another game (" + holder + "); one game at a time");
    return 1;
  }
  engine::log::setFileDirectory(o.dataDir);
  if (!o.tracePath.empty() && !engine::trace::open(o.tracePath)) {
    fail("cannot write the trace file " + o.tracePath);
    return 1;
  }

  std::unique_ptr<engine::InputScript> script;
  // Comes before the store is opened, so a broken settings file or script stops the run before
  // --level can change the stored level.
  try {
    if (!o.configPath.empty()) engine::Settings::load(o.configPath);
    if (!o.inputScript.empty())
      script = std::make_unique<engine::InputScript>(engine::InputScript::load(o.inputScript));
  } catch (const engine::DataError& e) {
    fail(e.what());
    return 1;
  }

  std::unique_ptr<engine::Store> store = engine::Store::open(o.dataDir + "/store.db");
  // The game reads the level it starts at from the store, as it does on every launch.
  if (o.level > 0) store->setInt(keys::CurrentLevel, o.level);
  // Only a raw pointer is handed over; ownership stays with `store` here. It must be in place
  // before the Runtime starts the game, which reads its level from it.
  engine::Store::setCurrent(store.get());

  // Has to precede the Runtime, because the check right after its construction asks whether the
  // recording could be opened.
  engine::Audio::setOutputFile(o.audioOut);
  // Headless runs draw only when asked to; windowed runs need a display.
  std::unique_ptr<engine::Window> window;
  // Asking for a screenshot is enough to get drawing in a headless run, even without --render. In
  // a windowed run --render changes nothing.
  const bool offscreen = o.headless && (o.render || !o.screenshotPath.empty());
  if (!o.headless || offscreen) {
    engine::WindowOptions wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    wo.offscreen = offscreen;
    std::string error;
    bool noDisplay = false;
    window = engine::Window::open(wo, error, &noDisplay);
    if (!window) {
      // A missing display has its own status, 2, so that a calling script can tell it from a
      // window that failed to open for another reason.
      if (noDisplay) {
        std::fprintf(stderr, "seams: no display (%s); run without a window with --headless (add --render for pixels)\n",
                     error.c_str());
        engine::Store::setCurrent(nullptr);
        engine::trace::close();
        return 2;
      }
      fail("cannot open a window: " + error);
      engine::Store::setCurrent(nullptr);
      engine::trace::close();
      return 1;
    }
  }

  engine::RuntimeOptions ro;
  ro.assetDir = o.assetDir;
  ro.frameTime = o.frameTime;
  ro.headless = o.headless;
  ro.seeded = o.seeded;
  ro.seed = o.seed;
  int status = 0;
  {
    // The enclosing block destroys the Runtime before the store is saved and while the window and
    // script still exist. Moving the save inside would miss anything the game stores while
    // shutting down.
    engine::Runtime rt(ro);
    // A recording that cannot even be opened would be lost whole: stop before playing.
    if (engine::Audio::recordingFailed()) return 1;
    if (!rt.loadBuildList()) return 1;
    // A scene file outside the build list (the engine's demo, a scene being made) starts too.
    const bool file = o.scene.ends_with(".json");
    // A scene file has no build index, so -1 is passed on for it and is an error only for a name
    // or number. The conditional in the load call keeps that -1 from being used to index the build
    // list.
    const int start = file ? -1 : resolveScene(rt, o.scene);
    if (!file && start < 0) {
      fail("no scene '" + o.scene + "' in the build list");
      return 1;
    }
    try {
      rt.loadSceneNow(file ? o.scene : rt.buildList()[static_cast<size_t>(start)], engine::LoadSceneMode::Single,
                      start);
    } catch (const engine::DataError& e) {
      fail(e.what());
      return 1;
    }
    if (script) {
      // The feeder keeps a raw pointer, which is sound because `script` is declared outside this
      // block and outlives the Runtime. Scripted input is fed in windowed runs too.
      engine::InputScript* s = script.get();
      rt.setInputFeeder([s](engine::InputState& in, double now) { s->feed(in, now); });
    }
    if (window) window->pumpEvents(rt.input());
    // Read from the left: --frames wins, then --seconds or a window means no frame bound, and a
    // headless run with neither gets the default of 600, which is 10 s at 1/60 s a frame. With
    // both options given, both bounds apply and the first one reached ends the run.
    const long long maxFrames = o.frames >= 0 ? o.frames : o.seconds >= 0 || !o.headless ? -1 : kDefaultHeadlessFrames;
    // Game time can stand still (time scale 0): bound the unscaled clock too.
    const double realLimit = o.seconds >= 0 ? o.seconds * 20.0 + 60.0 : -1.0;
    long long frames = 0;
    // Taken after the scene has loaded, so the loading time isn't counted in the first windowed
    // frame.
    auto last = std::chrono::steady_clock::now();
    engine::runFrameLoop([&]() -> bool {
      if (rt.quitRequested()) return false;
      if (maxFrames >= 0 && frames >= maxFrames) return false;
      // The small tolerance absorbs rounding in the summed clock. Sixty steps of 1/60 can add up
      // to slightly less than 1.0, which would otherwise cost a 61st frame.
      if (o.seconds >= 0 && rt.clock().time >= o.seconds - 1e-9) return false;
      if (realLimit >= 0 && rt.clock().unscaledTime >= realLimit) {
        engine::log::warning("game time stood still; stopping the run");
        return false;
      }
      if (window && !window->pumpEvents(rt.input())) return false;  // closed: end cleanly, the store is saved below
      if (o.headless) {
        // A headless screenshot run draws only the frame it saves.
        if (window && !o.screenshotPath.empty()) engine::Rendering::setDrawing(frames + 1 == o.screenshotFrame);
        // The same step on every frame, however long the frame really took, so run length in
        // frames doesn't depend on the machine. The windowed branch passes the measured time
        // instead.
        rt.frame(o.frameTime);
      } else {
        const auto now = std::chrono::steady_clock::now();
        rt.frame(std::chrono::duration<double>(now - last).count());
        last = now;
      }
      ++frames;
      // `frames` has just been raised, so the first frame is number 1. For --screenshot-frame 3,
      // drawing is switched on while `frames` is 2 and the picture is saved once it is 3. This
      // comes before swapBuffers, since a GL back buffer is undefined after a swap. A failed save
      // sets the status but lets the run go on.
      if (window && !o.screenshotPath.empty() && frames == o.screenshotFrame &&
          !window->saveScreenshot(o.screenshotPath)) {
        status = 1;
      }
      if (window) window->swapBuffers();
      // In a windowed run `last` holds this frame's start by now. Sleeping after the swap means
      // that time spent waiting for vsync counts towards the frame's period.
      if (!o.headless && !engine::framesPacedByHost()) paceToTargetFrameRate(last);
      return true;
    });
    std::string scenes;
    for (const auto& s : rt.scenes()) scenes += (scenes.empty() ? "" : ", ") + s->name();
    if (!o.quiet) {
      std::printf("seams: %lld frames, %.2f s of game time; loaded: %s\n", frames, rt.clock().time, scenes.c_str());
    }
  }
  // Asked again now that the Runtime is gone, to catch a recording that opened well but failed
  // later. It only sets the status, so the player's progress is still saved below.
  if (engine::Audio::recordingFailed()) status = 1;
  if (!store->save()) {
    // The game switches the log off: this line is the player's only word of it.
    fail("progress could not be saved to " + store->path() + ": " + store->problem());
    status = 1;
  }
  // `store` is destroyed when run returns, so the shared pointer is cleared first and can't be
  // left dangling.
  engine::Store::setCurrent(nullptr);
  engine::trace::close();
  return status;
}

}  // namespace seams

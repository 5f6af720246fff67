// The program's window options, run as a player would start it, with no display at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "run_command.h"

namespace {

using Outcome = test::CommandResult;

// A data directory per test and process: ctest runs these side by side, and one game holds a
// data directory at a time.
Outcome run(const std::string& args, const std::string& environment = "") {
  const std::string data = testing::TempDir() + "seams_window_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           std::to_string(getpid());
  // ASAN_OPTIONS: under the sanitizer build, the GPU driver's blocks kept for the process's life
  // (from modules unloaded before the report) are not ours to find.
  return test::runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 " +
                          (environment.empty() ? "" : environment + " ") + std::string(SEAMS_BINARY) + " --data-dir " +
                          data + " --quiet " + args);
}

}  // namespace

TEST(Window, WithNoDisplayOneLineSaysHowToRunHeadlessAndTheStatusIsTwo) {
  const Outcome r = run("--frames 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST(Window, HeadlessScreenshotsArePngsOfTheRequestedSize) {
  const std::string png = testing::TempDir() + "seams_shot.png";
  std::filesystem::remove(png);
  const Outcome r = run("--headless --frames 3 --window 90x160 --screenshot " + png + " --screenshot-frame 2");
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(std::filesystem::exists(png));
  // The PNG header's width and height, big-endian at bytes 16..23.
  FILE* f = std::fopen(png.c_str(), "rb");
  unsigned char h[24] = {};
  ASSERT_EQ(std::fread(h, 1, sizeof h, f), sizeof h);
  std::fclose(f);
  EXPECT_EQ((h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19], 90);
  EXPECT_EQ((h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23], 160);
  EXPECT_EQ(run("--headless --window 12by3").status, 1);
}

// A headless launch opens no window and plays no sound: the libraries for those, and the HTTP
// client's, stay unmapped (they cost a launch more than everything else it loads). The dynamic
// loader's own account of the files it maps tells.
TEST(Window, AHeadlessLaunchMapsNoWindowSoundOrHttpLibraryAndADrawingOneOpensSdl) {
  const auto mapped = [](const std::string& output, const std::string& library) {
    return output.find("file=" + library) != std::string::npos;
  };
  const Outcome headless = run("--headless --frames 200", "LD_DEBUG=files");
  ASSERT_EQ(headless.status, 0) << headless.output.substr(0, 2000);
  ASSERT_TRUE(mapped(headless.output, "libBulletDynamics")) << "no account of the mapped files";
  for (const char* library : {"libSDL2", "libopenal", "libseams_http", "libcpp-httplib", "libssl"}) {
    EXPECT_FALSE(mapped(headless.output, library)) << library;
  }
  const Outcome drawing = run("--headless --render --frames 2", "LD_DEBUG=files");
  ASSERT_EQ(drawing.status, 0) << drawing.output.substr(0, 2000);
  EXPECT_TRUE(mapped(drawing.output, "libSDL2"));
  EXPECT_FALSE(mapped(drawing.output, "libopenal"));
}

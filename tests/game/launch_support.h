#pragma once
// For tests that launch the real game binary.
#include <filesystem>
#include <fstream>
#include <string>

namespace launch_test {

// Writes, in `dir`, a settings file under which the game sees a network whatever the test
// machine has (offline, the no-internet panel would cover the levels after five seconds), and
// returns its path.
inline std::string onlineSettings(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "settings.json";
  std::ofstream(path) << R"({"connectivity": {"reachability": "local"}})";
  return path.string();
}

}  // namespace launch_test

/*
 * Starts a seeded headless runtime on the first scene of its build list, and reports whether a
 * named scene is loaded and how much memory is resident.
 */
#include "app/session.h"

#include <fstream>
#include <string>

#include "platform/core/data.h"

namespace seams {

std::unique_ptr<engine::Runtime> startHeadlessGame(const AppOptions& o, std::uint64_t seed) {
  engine::RuntimeOptions ro;
  ro.assetDir = o.assetDir;
  ro.frameTime = o.frameTime;
  ro.headless = true;
  ro.seeded = true;
  ro.seed = seed;
  auto rt = std::make_unique<engine::Runtime>(ro);
  if (!rt->loadBuildList() || rt->buildList().empty()) throw engine::DataError("no build list in the assets");
  rt->loadSceneNow(rt->buildList().front(), engine::LoadSceneMode::Single, 0);
  return rt;
}

bool sceneLoaded(const engine::Runtime& rt, const std::string& name) {
  for (const auto& s : rt.scenes()) {
    if (s->name() == name) return true;
  }
  return false;
}

double residentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The number is read past the six characters of the label: 20480 kB gives 20.0.
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // the line gives kB
  }
  // Reached when the status file cannot be read or has no such line.
  return 0.0;
}

}  // namespace seams

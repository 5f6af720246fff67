// The engine boundary, read from the include lines: a game file (src/ outside platform/ and
// app/) reaches, through everything it includes, no runtime internal and no third-party header
// but the maths library. A game file that reached the runtime would rebuild whenever the
// runtime changes, and could lean on what the engine keeps to itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = SEAMS_SOURCE;

struct Include {
  std::string name;
  bool quoted;
};

// The #include lines of a file (plain string work: GCC warns falsely inside std::regex under
// the sanitizer build).
std::vector<Include> includesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Include> out;
  std::string line;
  while (std::getline(in, line)) {
    const size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
    const size_t open = line.find_first_of("<\"", hash + 8);
    if (open == std::string::npos) continue;
    const size_t close = line.find(line[open] == '<' ? '>' : '"', open + 1);
    if (close == std::string::npos) continue;
    out.push_back({line.substr(open + 1, close - open - 1), line[open] == '"'});
  }
  return out;
}

// Engine headers only the engine and the application host include.
bool runtimeInternal(const std::string& header) {
  static const std::set<std::string> kInternal = {
      "platform/core/runtime.h",          "platform/core/scene_loader.h",  "platform/physics/physics_world.h",
      "platform/animation/driver_list.h", "platform/input/input_script.h",
  };
  return kInternal.count(header) > 0 || header.ends_with("_module.h");
}

// Anything but the C++ standard library and the maths library, which game code shares with the
// engine: no other library, nor the system's own headers (game code runs on every platform).
bool thirdParty(const std::string& header) {
  if (header.starts_with("glm/")) return false;
  return header.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos;
}

struct Reach {
  std::string header;  // what the game file reaches
  std::string via;     // the header of the chain that includes it
  bool quoted;         // a project header rather than a library's
};

// Everything `file` reaches through quoted includes of src/, with the file that brought it.
std::vector<Reach> reachOf(const fs::path& file) {
  std::vector<Reach> out;
  std::set<std::string> seen;
  std::vector<std::pair<fs::path, std::string>> todo = {{file, fs::relative(file, kSource).string()}};
  while (!todo.empty()) {
    const auto [path, name] = todo.back();
    todo.pop_back();
    for (const Include& inc : includesOf(path)) {
      if (!seen.insert(inc.name).second) continue;
      out.push_back({inc.name, name, inc.quoted});
      if (inc.quoted && fs::exists(kSource / inc.name)) todo.push_back({kSource / inc.name, inc.name});
    }
  }
  return out;
}

bool gameFile(const fs::path& relative) {
  const std::string top = relative.begin()->string();
  return top != "platform" && top != "app";
}

TEST(Boundary, GameFilesReachNoRuntimeInternalNorThirdPartyHeader) {
  ASSERT_TRUE(fs::is_directory(kSource / "platform")) << kSource;
  int files = 0;
  std::ostringstream problems;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const fs::path rel = fs::relative(entry.path(), kSource);
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || !gameFile(rel)) continue;
    ++files;
    for (const Reach& r : reachOf(entry.path())) {
      if (r.quoted ? runtimeInternal(r.header) : thirdParty(r.header)) {
        problems << rel.string() << " reaches " << r.header << " (included by " << r.via << ")\n";
      }
    }
  }
  EXPECT_GT(files, 50);
  EXPECT_EQ(problems.str(), "");
}

// The rules above, on the headers they are meant to catch and to let through.
TEST(Boundary, TheRulesTellInternalsAndLibrariesFromTheGameFacingHeaders) {
  for (const char* h :
       {"platform/core/runtime.h", "platform/audio/audio_module.h", "platform/physics/physics_world.h"}) {
    EXPECT_TRUE(runtimeInternal(h)) << h;
  }
  for (const char* h : {"platform/engine.h", "platform/physics/rigidbody.h", "platform/core/scene.h"}) {
    EXPECT_FALSE(runtimeInternal(h)) << h;
  }
  for (const char* h : {"SDL2/SDL.h", "btBulletDynamicsCommon.h", "AL/al.h", "nlohmann/json.hpp", "epoxy/gl.h",
                        "sqlite3.h", "httplib.h", "spdlog/spdlog.h", "unistd.h"}) {
    EXPECT_TRUE(thirdParty(h)) << h;
  }
  for (const char* h : {"glm/glm.hpp", "vector", "cmath", "type_traits"}) EXPECT_FALSE(thirdParty(h)) << h;
}

}  // namespace

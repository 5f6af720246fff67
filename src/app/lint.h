#pragma once
// The asset linter: loads everything the game would load and reports each problem on a line.
#include <string>
#include <vector>

namespace seams {

struct LintReport {
  std::vector<std::string> problems;
  int scenes = 0, prefabs = 0, clips = 0;
};

// Checks the build list, every scene it names, every prefab and every animation clip under
// `assetDir` (empty: the built-in asset directory), the clips the state machines name, and the
// models, textures and fonts the data names (which the game itself would only stand in for).
LintReport lintAssets(const std::string& assetDir);

}  // namespace seams

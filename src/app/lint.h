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
// `assetDir` (empty: the built-in asset directory), and the clips the state machines name.
LintReport lintAssets(const std::string& assetDir);

}  // namespace seams

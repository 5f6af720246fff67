#pragma once
// Files named in data that cannot be used (a missing model, texture or font). The game carries on
// with a stand-in that shows on screen; the warning is logged once per problem, and every report
// is kept for the asset linter, which fails on them.
#include <string>
#include <vector>

namespace engine {

// `problem` names the file and the fault (what the linter reports); `fallback` says what is shown
// instead, for the warning.
void reportAssetProblem(const std::string& problem, const std::string& fallback = "drawn with a stand-in");
// The reports since the last call, oldest first.
std::vector<std::string> takeAssetProblems();

}  // namespace engine

#pragma once
// The framing check of `seams lint`: every designed level is launched in this process and played
// with its solution script; at its first frame and at the win the doll's and the hazard's bounds,
// projected through the level's camera, must stay inside the safe frame: inside the screen's
// sides, below the level label, above the bottom tenth and the banner. The hazard is what the
// level places on kHazardLayer (docs/levels.md).
#include <string>
#include <vector>

#include "app/app.h"

namespace seams {

constexpr int kHazardLayer = 8;

struct FramingReport {
  std::vector<std::string> problems;
  std::vector<std::string> notes;  // what was left unchecked, and why
  int levels = 0;                  // levels checked
};

// `scriptsDir` empty: tests/playthrough beside the assets. Without that folder only the first
// frames are checked.
FramingReport checkFraming(const AppOptions& options, const std::string& scriptsDir);

}  // namespace seams

#pragma once
// Lint checks for the hazards that launch, blast or pull: a launcher with nothing to launch, a
// blast with no effect to show, a field whose radius is missing or negative. The game warns
// and spawns nothing; the linter fails the level first.
#include <string>

#include "app/lint.h"
#include "platform/core/game_object.h"

namespace seams {

void checkHazards(engine::GameObject& root, const std::string& file, LintReport& report);

}  // namespace seams

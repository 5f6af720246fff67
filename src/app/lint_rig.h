#pragma once
// Lint checks for the camera rig and the texture scrollers of a loaded scene or prefab: a
// follower naming no target or sitting on no camera, a scroller with no texture to move. The
// game itself warns once and leaves them still; the linter fails the level first.
#include <string>

#include "app/lint.h"
#include "platform/core/game_object.h"

namespace seams {

void checkCameraRigAndScrollers(engine::GameObject& root, const std::string& file, LintReport& report);

}  // namespace seams

#pragma once
// In-process headless games for the commands that play the game many times in one process
// (`seams bench`, `seams soak`): the same start as `seams --headless`, without a new process.
#include <memory>
#include <string>

#include "app/app.h"
#include "platform/core/runtime.h"

namespace seams {

// A runtime on the virtual clock with the build list read and its first scene loaded, playing
// against whatever store is current. Throws engine::DataError when the assets cannot be read.
std::unique_ptr<engine::Runtime> startHeadlessGame(const AppOptions& options, std::uint64_t seed);

// True while a scene of that name is loaded.
bool sceneLoaded(const engine::Runtime& runtime, const std::string& name);

// Resident memory of this process now, in MiB.
double residentMb();

}  // namespace seams

#pragma once
// Damaged SQLite files are kept for inspection rather than deleted: renamed, with their -wal and
// -shm files, to `<path>.corrupt-<unix seconds>` (`-1`, `-2` ... appended while that name is
// taken). The -wal file has to go with it: left behind, SQLite would replay it into the fresh
// database that replaces the damaged one.
#include <string>

namespace engine {

// Returns the name the file now has, or empty with `error` set when it could not be moved (or
// there was no file).
std::string moveAside(const std::string& path, std::string& error);

}  // namespace engine

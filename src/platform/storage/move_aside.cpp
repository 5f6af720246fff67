/*
 * Finds a free name, then renames the main file and after it those side files that exist. The
 * first error ends the renaming and is what the caller gets.
 */
#include "platform/storage/move_aside.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSideFiles[] = {"-wal", "-shm"};

// Without following links: a dangling link in the way still has to be moved.
bool present(const std::string& file) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(file, ec));
}

// The side names count as well: rename replaces an existing file without asking, so a leftover
// -wal of an earlier copy would be lost.
bool anyPresent(const std::string& base) {
  return present(base) || std::any_of(std::begin(kSideFiles), std::end(kSideFiles),
                                      [&](const char* side) { return present(base + side); });
}

std::string asideName(const std::string& path) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string base = path + ".corrupt-" + std::to_string(std::chrono::floor<std::chrono::seconds>(now).count());
  std::string name = base;
  // Two moves within second 1700000000 end in .corrupt-1700000000 and .corrupt-1700000000-1.
  for (int n = 1; anyPresent(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

std::string moveAside(const std::string& path, std::string& error) {
  if (!present(path)) {
    error = "there is no file to move";
    return {};
  }
  const std::string aside = asideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  for (const char* side : kSideFiles) {
    // A missing side file is skipped, since renaming it would set ec and report a failure.
    if (!ec && present(path + side)) fs::rename(path + side, aside + side, ec);
  }
  if (ec) {
    error = ec.message();
    return {};
  }
  return aside;
}

}  // namespace engine

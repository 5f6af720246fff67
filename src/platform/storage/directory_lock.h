#pragma once
// One game per data directory: an advisory lock (flock) on the file `seams.lock` in it, held for
// the life of the object and released by the system when the process ends, however it ends. The
// file holds the holder's process id, for the message of the one that finds it taken. Programs
// that only read the directory (`seams events`) do not take it.
#include <memory>
#include <string>

namespace engine {

class DirectoryLock {
 public:
  // The lock on `dir`, created if need be. Null when another process holds it; `holder` then
  // says which, as far as it can tell. A directory where no lock file can be made (read-only,
  // and none there) has nothing another game could write to either: it gets a lock that holds
  // nothing.
  static std::unique_ptr<DirectoryLock> acquire(const std::string& dir, std::string& holder);

  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  static constexpr const char* kFileName = "seams.lock";

 private:
  explicit DirectoryLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine

/*
 * Takes the lock in one non-blocking attempt and ties it to the open descriptor, which the
 * returned object owns until it is destroyed. The process that gets the lock writes its id into
 * the file, and the one refused reads it back for its message.
 */
#include "platform/storage/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace engine {

namespace {

std::string readHolder(int fd) {
  char text[32] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  std::string pid = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  // An empty file, as when the holder has locked it but not yet written its id, gives "another
  // process".
  return pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ? "another process" : "process " + pid;
}

}  // namespace

std::unique_ptr<DirectoryLock> DirectoryLock::acquire(const std::string& dir, std::string& holder) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = (std::filesystem::path(dir) / kFileName).string();
  bool writable = true;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // flock works on a read-only descriptor too, so a lock file this user cannot write still
    // excludes others; only the id goes unwritten.
    writable = false;
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) return std::unique_ptr<DirectoryLock>(new DirectoryLock(-1));
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0 && errno == EWOULDBLOCK) {
    holder = readHolder(fd);
    close(fd);
    return nullptr;
  }
  // Any other failure is a file system without flock: there is nothing to hold, nor to refuse over.
  if (rc == 0 && writable && ftruncate(fd, 0) == 0) {
    // Emptied first, because "99\n" written over "12345\n" would leave "99\n45\n", which
    // readHolder rejects.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Only for the other game's message: the lock holds without it.
    [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
  }
  return std::unique_ptr<DirectoryLock>(new DirectoryLock(fd));
}

DirectoryLock::~DirectoryLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine

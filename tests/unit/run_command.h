#pragma once
// Runs a shell command line for a test and keeps what it printed (stdout and stderr together).
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace test {

struct CommandResult {
  int status;  // the exit status, or -1 when the command did not exit normally
  std::string output;
};

inline CommandResult runCommand(const std::string& command) {
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  std::array<char, 512> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int raw = pclose(p);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

// The game binary under test with `args`.
inline CommandResult runSeams(const std::string& args) { return runCommand(std::string(SEAMS_BINARY) + " " + args); }

}  // namespace test

#pragma once
// The engine log: information, warning and error lines to stderr and to the log file in the
// data directory, with one global switch. Lines written while the log is off still reach the
// trace, marked as suppressed.
#include <string>

namespace engine::log {

enum class Level { Info, Warning, Error };

void info(const std::string& message);
void warning(const std::string& message);
void error(const std::string& message);
void write(Level level, const std::string& message);

void setEnabled(bool on);
bool enabled();

// Sends the log to `dir`/seams.log as well as stderr; empty: stderr only.
void setFileDirectory(const std::string& dir);
// Lines below this level are not printed to stderr (they still go to the file and trace).
void setConsoleLevel(Level level);

}  // namespace engine::log

#pragma once
// The debug log's file: every line of the run, whatever reaches the terminal.

#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace debug {
// Writes every later line to `path` (the file is started afresh); an empty path stops. Returns
// false when the file cannot be opened (the log goes on without it).
bool SetLogFile(const std::string& path);
// Appends one line to the log file, if one is set.
void WriteToLogFile(LogLevel level, std::string_view line);
}  // namespace debug

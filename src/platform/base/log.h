#pragma once
// The engine's debug log: plain lines at three levels. Tests can capture the lines. Every line is
// written printable: control bytes are escaped (\n, \x1b, ...) and a line longer than
// kLongestLine bytes is cut, saying how much was left out.

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { kLog, kWarning, kError };

namespace debug {
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

inline constexpr size_t kLongestLine = 2000;
inline constexpr size_t kLongestValue = 200;
// `text` made printable as a log line does it, cut at `longest` bytes: for values quoted in a
// line (an attribute, a key), so the rest of the line still shows.
std::string Shortened(std::string_view text, size_t longest = kLongestValue);

// Receives every line after it is written; replaces any earlier sink. Pass nullptr to remove it.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
// Silences writing to standard error (the sink still receives the lines).
void SetLogQuiet(bool quiet);
// With false, plain lines leave standard error to warnings and errors (the log file, the system
// log and the sink still get every line). True by default.
void SetTerminalShowsEverything(bool everything);
}  // namespace debug

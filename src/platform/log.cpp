/*
 * Sends each log line to stderr and to an optional sink, both held in function-local statics so
 * they exist by the first call.
 */
#include "platform/log.h"

#include <cstdio>

namespace debug {
namespace {
LogSink& Sink() {
  static LogSink sink;
  return sink;
}
bool& Quiet() {
  static bool quiet = false;
  return quiet;
}

void Write(LogLevel level, std::string_view line) {
  if (!Quiet()) {
    const char* prefix = level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
    // A string_view need not end in a null, so its length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  // Quiet mode silences stderr only; the sink still gets the line, without the prefix.
  if (Sink()) Sink()(level, line);
}
}  // namespace

void Log(std::string_view line) { Write(LogLevel::kLog, line); }
void LogWarning(std::string_view line) { Write(LogLevel::kWarning, line); }
void LogError(std::string_view line) { Write(LogLevel::kError, line); }
void SetLogSink(LogSink sink) { Sink() = std::move(sink); }
void SetLogQuiet(bool quiet) { Quiet() = quiet; }
}  // namespace debug

#include "platform/base/log.h"

#include <cstdio>

#include "platform/base/log_file.h"
#include <string>

#ifdef __ANDROID__
#include <android/log.h>
#endif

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
bool& TerminalShowsEverything() {
  static bool everything = true;
  return everything;
}

// Android drops standard error; its system log is where developers read the game's lines.
void WriteToSystemLog(LogLevel level, std::string_view line) {
#ifdef __ANDROID__
  const int priority = level == LogLevel::kError     ? ANDROID_LOG_ERROR
                       : level == LogLevel::kWarning ? ANDROID_LOG_WARN
                                                     : ANDROID_LOG_INFO;
  __android_log_write(priority, "hexpop", std::string(line).c_str());
#else
  (void)level;
  (void)line;
#endif
}

void Write(LogLevel level, std::string_view line) {
  WriteToSystemLog(level, line);
  if (!Quiet() && (level != LogLevel::kLog || TerminalShowsEverything())) {
    const char* prefix = level == LogLevel::kError ? "error: " : level == LogLevel::kWarning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  WriteToLogFile(level, line);
  if (Sink()) Sink()(level, line);
}
}  // namespace

void Log(std::string_view line) { Write(LogLevel::kLog, line); }
void LogWarning(std::string_view line) { Write(LogLevel::kWarning, line); }
void LogError(std::string_view line) { Write(LogLevel::kError, line); }
void SetLogSink(LogSink sink) { Sink() = std::move(sink); }
void SetLogQuiet(bool quiet) { Quiet() = quiet; }
void SetTerminalShowsEverything(bool everything) { TerminalShowsEverything() = everything; }
}  // namespace debug

/*
 * Turns each message into one printable line and passes it to the system log, standard error, the
 * log file and the sink, in that order. The three level functions all go through Write. The
 * settings are statics inside functions, built on first use, so logging works even while other
 * files' globals are being set up.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <string>

#include "platform/base/log_file.h"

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

void Write(LogLevel level, std::string_view raw) {
  const std::string printable = Shortened(raw, kLongestLine);
  const std::string_view line = printable;
  WriteToSystemLog(level, line);
  if (!Quiet() && (level != LogLevel::kLog || TerminalShowsEverything())) {
    const char* prefix = level == LogLevel::kError     ? "error: "
                         : level == LogLevel::kWarning ? "warning: "
                                                       : "";
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  WriteToLogFile(level, line);
  // A sink that logs would come straight back here, without end.
  if (Sink()) Sink()(level, line);
}
}  // namespace

// The limit counts bytes written, escapes included, while the note at the end counts source bytes
// left out and comes on top. With a limit of 3, a, newline, b, c, d becomes a\n... (3 more bytes).
std::string Shortened(std::string_view text, size_t longest) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  size_t used = 0;
  for (; used < text.size(); ++used) {
    // Unsigned, since a negative char would index outside kHex and pass for a control byte.
    const auto c = static_cast<unsigned char>(text[used]);
    // Cut only before the first byte of a character, never inside one.
    if (out.size() >= longest && (c & 0xc0) != 0x80) break;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
      out += static_cast<char>(c);
    }
  }
  if (used < text.size()) out += "... (" + std::to_string(text.size() - used) + " more bytes)";
  return out;
}

void Log(std::string_view line) {
  Write(LogLevel::kLog, line);
}
void LogWarning(std::string_view line) {
  Write(LogLevel::kWarning, line);
}
void LogError(std::string_view line) {
  Write(LogLevel::kError, line);
}
void SetLogSink(LogSink sink) {
  Sink() = std::move(sink);
}
void SetLogQuiet(bool quiet) {
  Quiet() = quiet;
}
void SetTerminalShowsEverything(bool everything) {
  TerminalShowsEverything() = everything;
}
}  // namespace debug

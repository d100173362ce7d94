#include "platform/base/log_file.h"

#include <cstdio>

namespace debug {
namespace {
std::FILE*& File() {
  static std::FILE* file = nullptr;
  return file;
}
}  // namespace

bool SetLogFile(const std::string& path) {
  if (File()) std::fclose(File());
  File() = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  return path.empty() || File() != nullptr;
}

void WriteToLogFile(LogLevel level, std::string_view line) {
  std::FILE* file = File();
  if (!file) return;
  const char* prefix = level == LogLevel::kError     ? "error: "
                       : level == LogLevel::kWarning ? "warning: "
                                                     : "";
  std::fprintf(file, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  // Warnings and errors reach the disk at once, so a crash right after keeps them.
  if (level != LogLevel::kLog) std::fflush(file);
}
}  // namespace debug

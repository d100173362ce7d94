#pragma once
// Reads a file's bytes through SDL, which also reaches files packed inside an Android APK.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

// At most `maxBytes` bytes from the start of the file; empty when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         size_t maxBytes = std::numeric_limits<size_t>::max());

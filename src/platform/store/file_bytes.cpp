/*
 * Refuses unsuitable paths before opening them, then reads through SDL under a byte limit. Both
 * public readers share one routine and differ only in whether a longer file is cut at the limit or
 * refused.
 */
#include "platform/store/file_bytes.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

bool MayOpenAsFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return true;
  if (!std::filesystem::is_regular_file(status)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A file whose size cannot be read is refused too.
  return !error && size <= kLargestWholeFile;
}

namespace {
// Up to `maxBytes` bytes; with `refuseLonger`, a file of more than `maxBytes` gives nothing.
std::optional<std::string> ReadUpTo(const std::string& path, size_t maxBytes, bool refuseLonger) {
  if (!MayOpenAsFile(path)) return std::nullopt;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  const Sint64 size = SDL_RWsize(file);
  std::string bytes;
  bool ok = true;
  if (size >= 0 && refuseLonger && static_cast<uint64_t>(size) > maxBytes) {
    ok = false;
  } else if (size >= 0) {
    bytes.resize(std::min(static_cast<size_t>(size), maxBytes));
    // A short read fails the whole call, while an empty file succeeds with an empty string.
    ok = SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
  } else {
    // A stream of unknown size: read it in blocks, one byte past the limit to tell it is longer.
    const size_t wanted = refuseLonger ? maxBytes + 1 : maxBytes;
    char block[4096];
    size_t got = 0;
    // Stops at the wanted count or when a read gives nothing.
    while (bytes.size() < wanted &&
           (got = SDL_RWread(file, block, 1, std::min(sizeof block, wanted - bytes.size()))) > 0) {
      bytes.append(block, got);
    }
    // With refuseLonger and a limit of 10, a longer stream stops at 11 bytes and fails here.
    ok = bytes.size() <= maxBytes;
  }
  SDL_RWclose(file);
  if (!ok) return std::nullopt;
  return bytes;
}
}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path, size_t maxBytes) {
  return ReadUpTo(path, maxBytes, false);
}

std::optional<std::string> ReadWholeFile(const std::string& path, size_t limit) {
  return ReadUpTo(path, limit, true);
}

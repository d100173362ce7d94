#include "platform/store/file_bytes.h"

#include <SDL.h>

#include <algorithm>

std::optional<std::string> ReadFileBytes(const std::string& path, size_t maxBytes) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  const Sint64 size = SDL_RWsize(file);
  std::string bytes;
  bool ok = true;
  if (size >= 0) {
    bytes.resize(std::min(static_cast<size_t>(size), maxBytes));
    ok = SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
  } else {
    // A stream of unknown size: read it in blocks.
    char block[4096];
    size_t got = 0;
    while (bytes.size() < maxBytes &&
           (got = SDL_RWread(file, block, 1, std::min(sizeof block, maxBytes - bytes.size()))) > 0) {
      bytes.append(block, got);
    }
  }
  SDL_RWclose(file);
  if (!ok) return std::nullopt;
  return bytes;
}

/*
 * Keeps decoded pictures in one map shared by the whole process, without a lock, so calls must not
 * overlap between threads.
 */
#include "platform/raster/memory_images.h"

#include <cstdint>
#include <map>
#include <utility>

namespace {
constexpr std::string_view kPrefix = "memory:";

std::map<std::string, RgbaImage>& Images() {
  static std::map<std::string, RgbaImage> images;
  return images;
}
}  // namespace

namespace memory_images {
std::string Add(RgbaImage image) {
  // Never goes back, so a removed picture's path is not given to a later one.
  static uint64_t counter = 0;
  std::string path = std::string(kPrefix) + std::to_string(++counter);
  Images().emplace(path, std::move(image));
  return path;
}

// The pointer survives other entries coming and going, but not the removal of its own.
const RgbaImage* Find(const std::string& path) {
  if (path.compare(0, kPrefix.size(), kPrefix) != 0) return nullptr;
  auto it = Images().find(path);
  return it == Images().end() ? nullptr : &it->second;
}

void Remove(const std::string& path) {
  Images().erase(path);
}

int count() {
  return static_cast<int>(Images().size());
}
}  // namespace memory_images

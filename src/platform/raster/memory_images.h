#pragma once
// Pictures decoded in memory (downloaded images) under made-up paths "memory:<n>", so sprites
// and the texture cache treat them like image files. An entry lives until it is removed.

#include <string>

#include "platform/raster/image_pixels.h"

namespace memory_images {
// Keeps `image` and returns its path.
std::string Add(RgbaImage image);
// The pixels behind a path made by Add, or nullptr (also for every ordinary path).
const RgbaImage* Find(const std::string& path);
void Remove(const std::string& path);
int count();
}  // namespace memory_images

#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/image_header.h"

namespace {
constexpr int kStepsPerDoubling = 4;
}

int TextureCache::BucketSize(int wanted) {
  if (wanted <= 1) return 1;
  if (wanted >= kExactFrom) return std::min(wanted, kMaxSize);
  const double steps = std::ceil(kStepsPerDoubling * std::log2(static_cast<double>(wanted)) - 1e-9);
  const int size = static_cast<int>(std::ceil(std::exp2(steps / kStepsPerDoubling) - 1e-6));
  return std::clamp(std::max(size, wanted), 1, kMaxSize);
}

const Texture* TextureCache::Find(const std::string& path, int width) const {
  if (!image_header::IsSvgPath(path)) {
    const auto found = textures_.find({path, 0});
    return found == textures_.end() ? nullptr : found->second.get();
  }
  const int bucket = BucketSize(width);
  // A texture already made a little larger serves as well as a new one.
  const auto larger = textures_.lower_bound({path, bucket});
  if (larger != textures_.end() && larger->first.first == path &&
      larger->first.second <= std::max(2 * width, bucket)) {
    return larger->second.get();
  }
  return nullptr;
}

std::optional<int> TextureCache::MissingWidth(const std::string& path, int width) const {
  if (Find(path, width)) return std::nullopt;
  return image_header::IsSvgPath(path) ? BucketSize(width) : 0;
}

void TextureCache::Put(const std::string& path, int rasterWidth, std::unique_ptr<Texture> texture) {
  textures_[{path, rasterWidth}] = std::move(texture);
}

const Texture& TextureCache::Get(const std::string& path, int width) {
  if (const std::optional<int> missing = MissingWidth(path, width)) {
    Put(path, *missing, loader_(path, *missing));
  }
  return *Find(path, width);
}

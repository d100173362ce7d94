#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/image_header.h"

namespace {
constexpr int kStepsPerDoubling = 4;
}

int TextureCache::BucketSize(int wanted) {
  if (wanted <= 1) return 1;
  const double steps = std::ceil(kStepsPerDoubling * std::log2(static_cast<double>(wanted)) - 1e-9);
  const int size = static_cast<int>(std::ceil(std::exp2(steps / kStepsPerDoubling) - 1e-6));
  return std::clamp(std::max(size, wanted), 1, kMaxSize);
}

const Texture& TextureCache::Get(const std::string& path, int width) {
  if (!image_header::IsSvgPath(path)) {
    auto& texture = textures_[{path, 0}];
    if (!texture) texture = loader_(path, 0);
    return *texture;
  }
  const int bucket = BucketSize(width);
  // A texture already made a little larger serves as well as a new one.
  const auto larger = textures_.lower_bound({path, bucket});
  if (larger != textures_.end() && larger->first.first == path &&
      larger->first.second <= std::max(2 * width, bucket)) {
    return *larger->second;
  }
  auto& texture = textures_[{path, bucket}];
  texture = loader_(path, bucket);
  return *texture;
}

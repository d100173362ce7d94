/*
 * Keeps textures by path and raster width, rounding SVG widths up to steps so that nearby sizes
 * share one picture. Lookups stamp the entry they find with the current frame, and ReleaseUnused
 * drops entries by that stamp. Adding or erasing entries raises generation_, which makes every
 * TextureSlot look its texture up again.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/image_header.h"

namespace {
constexpr int kStepsPerDoubling = 4;
}

namespace {
// The size steps below TextureCache::kExactFrom, worked out once: every sprite asks each frame.
constexpr int kStepCount = 40;
// Step 8 is 2^2 = 4, step 9 is 2^2.25 = 4.76 raised to 5. Subtracting 1e-6 keeps a tiny rounding
// error in an exact power from raising it by one.
std::array<int, kStepCount> SizeSteps() {
  std::array<int, kStepCount> steps{};
  for (int i = 0; i < kStepCount; ++i) {
    steps[i] =
        static_cast<int>(std::ceil(std::exp2(static_cast<double>(i) / kStepsPerDoubling) - 1e-6));
  }
  return steps;
}
}  // namespace

int TextureCache::BucketSize(int wanted) {
  if (wanted <= 1) return 1;
  if (wanted >= kExactFrom) return std::min(wanted, kMaxSize);
  // The last step is 862 (2^9.75 rounded up), so kExactFrom must not exceed 863, or the search
  // could run past the end. A wanted size of 100 gives 108.
  static const std::array<int, kStepCount> steps = SizeSteps();
  // The first step at or above the wanted size (steps below 4 round to the wanted size itself).
  const int step = *std::lower_bound(steps.begin(), steps.end(), wanted);
  return std::max(step, wanted);
}

const Texture* TextureCache::Use(const Kept& kept) const {
  kept.lastFrame = frame_;
  return kept.texture.get();
}

const TextureCache::Kept* TextureCache::Find(const std::string& path, int width) const {
  // Only SVGs depend on the width; any other image has a single entry, under width 0.
  if (!image_header::IsSvgPath(path)) {
    const auto found = textures_.find(LookupKey{path, 0});
    return found == textures_.end() ? nullptr : &found->second;
  }
  const int bucket = BucketSize(width);
  // A texture already made a little larger serves as well as a new one.
  const auto larger = textures_.lower_bound(LookupKey{path, bucket});
  // The entry found may belong to another path, hence the check. For a width of 100 the bucket is
  // 108, and textures up to 200 wide are accepted.
  if (larger != textures_.end() && larger->first.first == path &&
      larger->first.second <= std::max(2 * width, bucket)) {
    return &larger->second;
  }
  return nullptr;
}

const Texture* TextureCache::Cached(const std::string& path, int width) const {
  const Kept* kept = Find(path, width);
  return kept ? Use(*kept) : nullptr;
}

const Texture* TextureCache::Cached(const std::string& path, int width, TextureSlot& slot) const {
  // The generation is compared before `kept` is followed, since the entry it points to may have
  // been erased. A miss is noted too, as nullptr.
  if (slot.generation != generation_ || slot.width != width || slot.path != path)
    slot = {Find(path, width), path, width, generation_};
  return slot.kept ? Use(*static_cast<const Kept*>(slot.kept)) : nullptr;
}

std::optional<int> TextureCache::MissingWidth(const std::string& path, int width) const {
  // Asking also stamps a found texture as used in this frame.
  if (Cached(path, width)) return std::nullopt;
  return image_header::IsSvgPath(path) ? BucketSize(width) : 0;
}

void TextureCache::Put(const std::string& path, int rasterWidth, std::unique_ptr<Texture> texture) {
  textures_[{path, rasterWidth}] = Kept{std::move(texture), frame_};
  ++generation_;
}

const Texture& TextureCache::Get(const std::string& path, int width) {
  if (const Texture* cached = Cached(path, width)) return *cached;
  const int rasterWidth = image_header::IsSvgPath(path) ? BucketSize(width) : 0;
  auto& kept = textures_[{path, rasterWidth}];
  // The loader must return a texture: it is dereferenced below and in ReleaseUnused and bytes().
  kept = Kept{loader_(path, rasterWidth), frame_};
  ++generation_;
  return *kept.texture;
}

void TextureCache::ReleaseUnused(int64_t frames, size_t minBytes,
                                 const std::function<void(const Texture&)>& dropped) {
  const size_t erased = std::erase_if(textures_, [&](const auto& entry) {
    const Kept& kept = entry.second;
    // Textures smaller than `minBytes` stay however long they go unused.
    if (frame_ - kept.lastFrame < frames || kept.texture->bytes() < minBytes) return false;
    // Called while the texture still exists, so the callback can read its serial; the entry is
    // erased afterwards.
    if (dropped) dropped(*kept.texture);
    return true;
  });
  if (erased > 0) ++generation_;
}

size_t TextureCache::bytes() const {
  size_t sum = 0;
  for (const auto& entry : textures_) sum += entry.second.texture->bytes();
  return sum;
}

#pragma once
// A picture in the drawing backend's memory, made by a DrawTarget. Game code never creates one
// directly: sprites find theirs through the texture cache, and widgets make theirs with
// DrawTarget::CreateTexture. A texture must not outlive the engine whose target made it.

#include <cstddef>
#include <cstdint>
#include <string>

// Bytes a picture of `width` x `height` texels holds (four a texel, as every texture here has).
inline size_t TexelBytes(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height), serial_(NextSerial()) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  // Size in texels.
  int width() const { return width_; }
  int height() const { return height_; }
  size_t bytes() const { return TexelBytes(width_, height_); }
  // Unique for the run: a new texture made where a freed one lived still tells itself apart, so
  // a changed picture is never mistaken for the one drawn last frame.
  uint64_t serial() const { return serial_; }

 private:
  static uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
  }

  int width_;
  int height_;
  uint64_t serial_;
};

// A drawer's note of the texture a target's cache gave it for one image path and width, so that
// drawing it again costs no lookup in the cache (TextureCache::Cached). The cache tells a note
// made before it gained or lost a texture by its generation.
struct TextureSlot {
  const void* kept = nullptr;  // the cache's entry, or nullptr: none was there
  std::string path;
  int width = 0;
  uint64_t generation = 0;
};

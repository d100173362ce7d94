#pragma once
// Copies of textures scaled to the exact whole-pixel size they are drawn at, for SDL's software
// renderer. Drawn 1:1, a picture sets the same pixels whether the draw is clipped or not (a
// scaled, clipped draw samples the source differently), so a screen redrawn in damaged
// rectangles equals one drawn whole. A copy is made once per (texture, texels, size) and kept
// while it is among the most recently used. Used only inside the platform layer.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/base/lru_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

class SdlScaledTextures {
 public:
  explicit SdlScaledTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `source`'s texels `region` scaled to `width` x `height`; `source` itself when no scaling is
  // needed or the copy cannot be made (logged once).
  SDL_Texture* Get(SDL_Texture* source, uint64_t serial, const SDL_Rect& region, int width,
                   int height);
  void Clear() { cache_.Clear(); }

  static constexpr size_t kCapacity = 512;

 private:
  struct Key {
    uint64_t serial;
    int x, y, w, h, width, height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Owned {
    SDL_Texture* texture = nullptr;
    explicit Owned(SDL_Texture* t) : texture(t) {}
    Owned(Owned&& other) noexcept : texture(other.texture) { other.texture = nullptr; }
    Owned& operator=(Owned&& other) noexcept;
    Owned(const Owned&) = delete;
    ~Owned();
  };
  SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& region, int width, int height);

  SDL_Renderer* renderer_;
  LruCache<Key, Owned, KeyHash> cache_{kCapacity};
  bool failureLogged_ = false;
};

#pragma once
// Copies of textures scaled to the exact whole-pixel size they are drawn at, for SDL's software
// renderer. Drawn 1:1, a picture sets the same pixels whether the draw is clipped or not (a
// scaled, clipped draw samples the source differently), so a screen redrawn in damaged
// rectangles equals one drawn whole. A copy is made once per (texture, texels, size) and kept
// while it is among the most recently used within a budget of bytes. Pictures turned by whole
// degrees (a spinning button turns a degree a frame and comes round again) get turned copies too,
// which spares SDL's costly rotation on every redraw. A picture drawn larger than the screen (a
// star popping in from twenty times its size) is copied only where it shows. Used only inside the
// platform layer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/lru_cache.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

class SdlScaledTextures {
 public:
  // Budgets are made for the renderer's output size at the start and at each Clear.
  explicit SdlScaledTextures(SDL_Renderer* renderer);

  // `source`'s texels `region` scaled to `width` x `height`; `source` itself when no scaling is
  // needed or the copy cannot be made (logged once).
  SDL_Texture* Get(SDL_Texture* source, uint64_t serial, const SDL_Rect& region, int width,
                   int height);
  // The part of `source`'s `region` scaled to `width` x `height` that covers `shown` (pixels of
  // the scaled picture, from its top-left corner): a copy of the whole texels over it, to draw 1:1
  // at `placed` (from the same corner). For pictures drawn larger than the screen, whose whole
  // copy would cost more than the screen's pixels. nullptr when the copy cannot be made.
  SDL_Texture* GetPart(SDL_Texture* source, uint64_t serial, const SDL_Rect& region, int width,
                       int height, const PixelRect& shown, PixelRect& placed);
  // `scaled` (`source`'s `region` as Get gave it, drawn 1:1 at `width` x `height`) turned by
  // `degrees` clockwise about `center` and mirrored by `flip` (SDL_RendererFlip), as a copy to draw
  // 1:1 at `placed` (relative to the unturned picture's top-left). nullptr when the angle is not a
  // whole number of degrees or the copy cannot be made: then SDL turns the picture as it draws it.
  SDL_Texture* GetTurned(SDL_Texture* scaled, uint64_t serial, const SDL_Rect& region, int width,
                         int height, float centerX, float centerY, double degrees, int flip,
                         PixelRect& placed);
  // Where GetTurned's copy would go (relative to the unturned picture's top-left), without making
  // it: every pixel the turned picture sets lies there. Nothing when GetTurned would give none.
  std::optional<PixelRect> TurnedPlace(SDL_Texture* scaled, uint64_t serial, const SDL_Rect& region,
                                       int width, int height, float centerX, float centerY,
                                       double degrees, int flip);
  // Drops every copy (a scene unloaded, the window resized) and fits the budgets to the
  // renderer's output size.
  void Clear();
  // Drops the copies of the texture of `serial` (which is gone; what is known of its reach stays
  // until it is the least recently used).
  void Forget(uint64_t serial);
  // Whether turned copies are turned here from the picture's texels where that gives SDL's very
  // texels (the default), or always by SDL: a reference for the tests and the benchmarks.
  void turnTexelsHere(bool value) { turnTexelsHere_ = value; }

  // Bytes of scaled copies kept: as many as a screen of pixels holds (from kLeastCapacityBytes
  // to kMostCapacityBytes), the pictures a screen draws (a background cut to the screen among
  // them) with room to spare, not every size an animation ever drew.
  static size_t CapacityFor(int screenWidth, int screenHeight);
  static constexpr size_t kLeastCapacityBytes = size_t{1} << 20;
  static constexpr size_t kMostCapacityBytes = size_t{8} << 20;
  size_t capacityBytes() const { return cache_.capacity(); }
  // Parts of pictures larger than the screen kept: a screen's worth, so the latest one (a zoom
  // changes its part with every frame; the damaged rectangles of one frame share it).
  static constexpr size_t kPartScreens = 1;
  // Bytes of turned copies kept: every turn of the spinning swap ring in a 540x960 window (it
  // turns by even degrees: 180 copies of 64 x 64 pixels, 2.9 MB) and a little more, so an idle
  // level makes none. Larger ones (a phone's resolution) are turned by SDL as they are drawn.
  static constexpr size_t kTurnedCapacityBytes = size_t{7} << 19;
  static constexpr int kLargestTurnedSide = 128;
  static constexpr size_t kCapacity = 512;  // pictures whose reach is kept
  size_t bytesKept() const { return cache_.used() + parts_.used() + turned_.used(); }

 private:
  // The source texels, the drawn size, for turned copies the centre (in sixteenths of a pixel)
  // and the turn (degrees and flip), for parts the texels copied (from the region's corner).
  struct Key {
    uint64_t serial;
    int x, y, w, h, width, height;
    int centerX = 0, centerY = 0, turn = 0;
    int partX = 0, partY = 0, partW = 0, partH = 0;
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
  static Key TurnedKey(uint64_t serial, const SDL_Rect& region, int width, int height,
                       float centerX, float centerY, int wholeDegrees, int flip);
  SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& region, int width, int height);
  // Runs `draw` with `copy` as the render target, `source` untinted and unblended, and puts the
  // renderer's target and clip back.
  void DrawInto(SDL_Texture* copy, const std::function<void()>& draw, SDL_Texture* source);
  SDL_Texture* MakeTurned(SDL_Texture* scaled, int width, int height, float centerX, float centerY,
                          int degrees, int flip, const PixelRect& placed);
  SDL_Texture* TurnedHere(SDL_Texture* scaled, int width, int height, float centerX, float centerY,
                          int degrees, int flip, const PixelRect& placed);
  // How far from the centre the picture's texels reach (kept per picture and centre).
  double Reach(SDL_Texture* scaled, const Key& turnedKey, int width, int height, float centerX,
               float centerY);
  std::optional<double> OpaqueReach(SDL_Texture* scaled, int width, int height, float centerX,
                                    float centerY);

  SDL_Renderer* renderer_;
  LruCache<Key, Owned, KeyHash> cache_;
  LruCache<Key, Owned, KeyHash> parts_;
  // Turned copies and where they go.
  struct Turned {
    Owned texture;
    PixelRect placed;
  };
  LruCache<Key, Turned, KeyHash> turned_{kTurnedCapacityBytes};
  LruCache<Key, double, KeyHash> reaches_{kCapacity};
  bool failureLogged_ = false;
  bool turnTexelsHere_ = true;
};

#pragma once
// Textures of image files, kept by (path, pixel size). An SVG is rasterised at the size the screen
// needs, rounded up to a size step of about 19 % (four steps per doubling), so that a slight zoom
// does not rasterise it again; a texture already made at up to twice the asked size is reused.
// Large pictures (backgrounds, panels) are rasterised at exactly the asked width: scaling them
// when drawn would cost more than the rare second rasterising.
// PNG files have one texture at their own size. The loader that really makes textures is given
// by the drawing backend, so the cache itself holds no backend code.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/texture.h"

class TextureCache {
 public:
  // Makes the texture of `path` `width` texels wide, height in proportion (0: the image's own
  // size, as for PNG files). Returns a placeholder texture (never nullptr) when the file cannot be
  // read.
  using Loader = std::function<std::unique_ptr<Texture>(const std::string& path, int width)>;

  explicit TextureCache(Loader loader) : loader_(std::move(loader)) {}

  // The texture of `path` for drawing the whole image at about `width` pixels wide.
  const Texture& Get(const std::string& path, int width);
  // The texture Get would give without making one, or nullptr.
  const Texture* Cached(const std::string& path, int width) const;
  // The same through a caller's note (TextureSlot): looked up again only when the cache gained or
  // lost a texture since the note was made, or the note is of another path or width.
  const Texture* Cached(const std::string& path, int width, TextureSlot& slot) const;
  // The width a Get would rasterise `path` at (0: its own size), or nothing when a texture that
  // serves is already there.
  std::optional<int> MissingWidth(const std::string& path, int width) const;
  // Keeps a texture made elsewhere (e.g. on worker threads) for `path` at `rasterWidth`.
  void Put(const std::string& path, int rasterWidth, std::unique_ptr<Texture> texture);
  // Drops every texture (for instance when a scene is unloaded).
  void Clear() {
    textures_.clear();
    ++generation_;
  }
  // Starts a new drawn frame: the textures Get and Cached hand out from now on are used in it.
  void BeginFrame() { ++frame_; }
  int64_t frame() const { return frame_; }
  // Drops the textures of at least `minBytes` of texels not handed out in the last `frames`
  // frames (a closed popup's panel, a picture that popped in larger than the screen), telling
  // `dropped` of each first. Only between frames: no drawn frame may hold them.
  void ReleaseUnused(int64_t frames, size_t minBytes,
                     const std::function<void(const Texture&)>& dropped);
  // Bytes of texels of every texture kept.
  size_t bytes() const;
  int size() const { return static_cast<int>(textures_.size()); }

  // The rasterised width for a wanted width: the next size step at or above it, at least 1 and
  // at most kMaxSize.
  static int BucketSize(int wanted);
  static constexpr int kMaxSize = 4096;
  // Widths from which pictures are rasterised exactly as wide as asked.
  static constexpr int kExactFrom = 400;

 private:
  using Key = std::pair<std::string, int>;  // path, rasterised width (0 for fixed-size images)
  // Orders keys by path, then width, and finds them by a path that is not copied: every drawn
  // sprite looks its texture up each frame.
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int byPath = std::string_view(a.first).compare(std::string_view(b.first));
      return byPath < 0 || (byPath == 0 && a.second < b.second);
    }
  };
  using LookupKey = std::pair<std::string_view, int>;
  struct Kept {
    std::unique_ptr<Texture> texture;
    mutable int64_t lastFrame = 0;  // the frame that last used it (bookkeeping)
  };
  const Texture* Use(const Kept& kept) const;
  const Kept* Find(const std::string& path, int width) const;
  std::map<Key, Kept, KeyOrder> textures_;
  Loader loader_;
  int64_t frame_ = 0;
  // Counts the textures gained and lost: a slot of another generation is looked up again.
  uint64_t generation_ = 1;
};

#pragma once
// Turns strings into textures in the game's fonts and keeps the results: each distinct (text,
// pixel size, outline thickness, font) is rendered once and reused while it is among the most
// recently used within kCapacityBytes of texels. Glyphs are rendered white and tinted when drawn,
// so a label that changes colour (a pulsing warning) costs no new renders.
//
// One instance runs as an engine system; its textures go with it.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/lru_cache.h"
#include "platform/core/engine_system.h"
#include "platform/render/draw_target.h"

struct TextKey {
  std::string text;
  int pixelSize = 0;
  // Thickness of the outline in pixels; 0 renders the glyphs themselves.
  int outlinePixels = 0;
  // The font file among the assets; empty for the default font (DefaultFont).
  std::string font;
  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  size_t operator()(const TextKey& key) const;
};

class TextRenderer : public EngineSystem {
 public:
  // Makes the texture of one key on a target; nullptr if it cannot.
  using Rasteriser = std::function<std::unique_ptr<Texture>(DrawTarget&, const TextKey&)>;
  // Half a screen of labels at 540 x 960: the texts a screen shows and those it showed last (a
  // score's earlier values soon go). The texts of the frame being drawn are always kept, so a
  // screen of more text than this (a phone's resolution) only holds more for a while.
  static constexpr size_t kCapacityBytes = size_t{1} << 20;

  // By default renders with the font files among the assets (Paths::Asset).
  explicit TextRenderer(Rasteriser rasteriser = {}, size_t capacityBytes = kCapacityBytes);
  ~TextRenderer() override;

  static TextRenderer* instance();

  // The textures handed out from now on belong to a new drawn frame: those of the frame before
  // may be dropped to make room, this frame's are kept until it has been drawn.
  void BeginDrawnFrame() override { cache_.BeginPeriod(); }

  // The font of texts that name none, a file among the assets ("fonts/latin.ttf" at first).
  // Changing it drops the cached renderings and closes the fonts opened so far, so only the
  // fonts in use stay loaded.
  static const std::string& DefaultFont();
  static void DefaultFont(std::string assetPath);
  // How many fonts (a file at one pixel size and outline) are open now, in every renderer.
  static int openFontCount();

  // The cached texture for `key`, rendering it first if needed; nullptr for an empty text or a
  // failed render (logged once per key while it stays failed).
  const Texture* Get(DrawTarget& target, const TextKey& key);
  int renderCount() const { return renderCount_; }
  size_t cachedCount() const { return cache_.size(); }
  size_t cachedBytes() const { return cache_.used(); }
  void Clear() { cache_.Clear(); }

 private:
  Rasteriser rasteriser_;
  LruCache<TextKey, std::unique_ptr<Texture>, TextKeyHash> cache_;
  int renderCount_ = 0;
};

#pragma once
// A sprite: a region of an image file, a pivot and a scale (pixels per world unit). The image is
// an SVG or a PNG under the asset folder; its size in texels is read from the file's header (the
// SVG's width/height or viewBox, the PNG's IHDR), so sprites have their size also in headless runs
// where nothing is rasterised.

#include <string>

#include "platform/base/math.h"

// A rectangle in texels of the image at its own size, origin top-left, y down.
struct TexelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  constexpr bool operator==(const TexelRect&) const = default;
  constexpr auto operator<=>(const TexelRect&) const = default;
};

class Sprite {
 public:
  Sprite(std::string texturePath, Vec2 imageSize, TexelRect region, Vec2 pivot, float pixelsPerUnit,
         bool placeholder);

  // Full path of the image file.
  const std::string& texturePath() const { return texturePath_; }
  // Size of the whole image in texels (as written in its header).
  Vec2 imageSize() const { return imageSize_; }
  // The part of the image this sprite shows.
  TexelRect region() const { return region_; }
  // The point of the region placed at the object's position: (0, 0) bottom-left, (1, 1) top-right.
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units at scale 1: the region's size divided by pixelsPerUnit.
  Vec2 worldSize() const {
    return {region_.width / pixelsPerUnit_, region_.height / pixelsPerUnit_};
  }
  // True when the file could not be read: the sprite then draws as a visible placeholder.
  bool placeholder() const { return placeholder_; }

 private:
  std::string texturePath_;
  Vec2 imageSize_;
  TexelRect region_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  bool placeholder_;
};

// Sprites live in this cache for the whole run; the pointers it hands out stay valid until the
// program exits and are never nullptr (a missing or unreadable file is logged and gives a
// placeholder sprite of kPlaceholderSize texels).
class Sprites {
 public:
  // The whole image, pivot at its centre. `assetPath` is relative to the asset folder, e.g.
  // "art/balls/b_1.svg"; 512 pixels per unit make a 256 px ball 0.5 units wide.
  static const Sprite* Get(const std::string& assetPath, float pixelsPerUnit = 512);
  // A region of the image (an empty region is the whole image) with its own pivot.
  static const Sprite* Get(const std::string& assetPath, TexelRect region, Vec2 pivot,
                           float pixelsPerUnit = 512);

  static constexpr float kPlaceholderSize = 64;
};

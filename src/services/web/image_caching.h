#pragma once
// Loads a picture from the web into a sprite. Every call downloads again; nothing is kept
// between calls. Only PNG and JPEG pictures of at most maxPixels pixels are taken.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/singleton_template.h"
#include "platform/render/sprite.h"

class ImageCaching : public SingletonTemplate<ImageCaching> {
 public:
  using SpritePtr = std::shared_ptr<const Sprite>;

  // Calls `done` once, in a later frame, with the sprite of the whole picture (pivot at its
  // centre), or with nullptr after logging "<error> - <url>" when the download or decoding failed.
  static void LoadImage(const std::string& url, callback<SpritePtr> done);

  // The largest picture decoded, in pixels (width x height).
  static inline int64_t maxPixels = 2048 * 2048;
  static constexpr float kPixelsPerUnit = 100;
};

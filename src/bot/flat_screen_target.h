#pragma once
// A draw target that keeps no pixels, only whether the frame drawn into it shows anything but
// one flat colour: something visible drawn after the last opaque fill of the whole screen. The
// monkey draws headless frames into it to catch a screen that stays black (or any one colour).

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/draw_target.h"

class FlatScreenTarget : public DrawTarget {
 public:
  int width() const override;
  int height() const override;
  void Clear(Color background) override;
  void DrawTexture(const Texture& texture, const TextureQuad& quad) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  const Texture& ImageTexture(const std::string& path, int width) override;
  std::unique_ptr<Texture> CreateTexture(const void* rgbaPixels, int width, int height) override;

  // Whether the last frame drawn showed a single colour.
  bool flat() const { return !shown_; }

 private:
  bool CoversScreen(const ScreenRect& rect) const;
  std::map<std::pair<std::string, int>, std::unique_ptr<Texture>> images_;
  bool shown_ = false;
};

#pragma once
// A draw target that records what is drawn, for tests of drawing order and placement.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/draw_target.h"

class RecordingDrawTarget : public DrawTarget {
 public:
  struct Image {
    std::string path;
    int width;
  };
  struct Quad {
    const Texture* texture;
    TextureQuad quad;
  };

  RecordingDrawTarget(int width, int height) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void Clear(Color) override { ++clears; }
  void DrawTexture(const Texture& texture, const TextureQuad& quad) override {
    quads.push_back({&texture, quad});
    calls.push_back("quad");
  }
  void FillRect(const ScreenRect& rect, Color) override {
    rects.push_back(rect);
    calls.push_back("rect");
  }
  // One texture per image and width, kept like a real target's cache.
  const Texture& ImageTexture(const std::string& path, int width) override {
    images.push_back({path, width});
    auto& texture = textures[{path, width}];
    if (!texture) texture = std::make_unique<Texture>(width, width);
    return *texture;
  }
  void SetClip(const PixelRect* area) override { clips.push_back(area ? *area : PixelRect{}); }
  std::unique_ptr<Texture> CreateTexture(const void*, int width, int height) override {
    return std::make_unique<Texture>(width, height);
  }

  // Forgets what was drawn (keeping the textures).
  void Forget() {
    clears = 0;
    images.clear();
    quads.clear();
    rects.clear();
    calls.clear();
    clips.clear();
  }

  // The image path of each drawn quad, in drawing order.
  std::vector<std::string> DrawnPaths() const {
    std::vector<std::string> paths;
    for (size_t i = 0; i < quads.size(); ++i) paths.push_back(images[i].path);
    return paths;
  }

  int clears = 0;
  std::vector<Image> images;
  std::vector<Quad> quads;
  std::vector<ScreenRect> rects;
  std::vector<std::string> calls;  // "quad" and "rect" in the order they were drawn
  std::vector<PixelRect> clips;    // each clip set, an empty one for none

 private:
  int width_;
  int height_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Texture>> textures;
};

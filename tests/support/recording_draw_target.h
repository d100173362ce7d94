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
  // A backdrop of pretend pixels: "backdrop" and "screen" in `calls` mark where drawing goes,
  // "copy" a copy from it (its rectangle in `copies`).
  BackdropState BeginBackdrop() override {
    ++backdropsAsked;
    if (!backdropAvailable) return BackdropState::kUnavailable;
    calls.push_back("backdrop");
    const bool made = backdropMade;
    backdropMade = true;
    return made ? BackdropState::kKept : BackdropState::kNew;
  }
  void EndBackdrop() override { calls.push_back("screen"); }
  void CopyBackdrop(const PixelRect& area) override {
    copies.push_back(area);
    calls.push_back("copy");
  }
  void ReleaseBackdrop() override {
    backdropMade = false;
    ++backdropsReleased;
  }

  // Forgets what was drawn (keeping the textures).
  void Forget() {
    clears = 0;
    images.clear();
    quads.clear();
    rects.clear();
    calls.clear();
    clips.clear();
    copies.clear();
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
  std::vector<PixelRect> copies;   // each copy from the backdrop
  bool backdropAvailable = true;
  bool backdropMade = false;  // false: the next BeginBackdrop makes a new one
  int backdropsAsked = 0;
  int backdropsReleased = 0;

 private:
  int width_;
  int height_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Texture>> textures;
};

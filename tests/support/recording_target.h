/*
 * Keeps textured quads and filled rectangles in two lists, each in call order, so the order
 * between a quad and a fill is not kept. Clear empties both, so what they hold was drawn since the
 * last Clear.
 */
#pragma once
// A draw target that draws nothing and records what it was asked to draw.

#include <memory>
#include <string>
#include <vector>

#include "platform/draw_target.h"

class RecordingTarget : public DrawTarget {
 public:
  explicit RecordingTarget(int width = 540, int height = 960) : width_(width), height_(height) {}

  struct Quad {
    // Not owned: it may be compared or followed only while the texture lives.
    const Texture* texture;
    TextureQuad quad;
  };
  std::vector<Quad> quads;
  std::vector<std::pair<ScreenRect, Color>> fills;
  int texturesCreated = 0;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void Clear(Color) override {
    quads.clear();
    fills.clear();
  }
  void DrawTexture(const Texture& texture, const TextureQuad& quad) override {
    quads.push_back({&texture, quad});
  }
  void FillRect(const ScreenRect& rect, Color color) override { fills.emplace_back(rect, color); }
  const Texture& ImageTexture(const std::string&, int width, int height) override {
    // Every call makes a new texture, even for the same image, and keeps it as long as the target.
    // These are not counted in texturesCreated.
    images_.push_back(std::make_unique<Texture>(width, height));
    return *images_.back();
  }
  std::unique_ptr<Texture> CreateTexture(const void*, int width, int height) override {
    ++texturesCreated;
    return std::make_unique<Texture>(width, height);
  }

 private:
  int width_;
  int height_;
  std::vector<std::unique_ptr<Texture>> images_;
};

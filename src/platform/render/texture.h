#pragma once
// A picture in the drawing backend's memory, made by a DrawTarget. Game code never creates one
// directly: sprites find theirs through the texture cache, and widgets make theirs with
// DrawTarget::CreateTexture. A texture must not outlive the engine whose target made it.

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  // Size in texels.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

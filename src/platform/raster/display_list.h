#pragma once
// The draw calls of one frame, recorded instead of drawn: a draw target that keeps each call with
// the screen pixels it can touch, and plays them back later onto the real target, all of them or
// only those that touch a rectangle. Pictures are still made by the real target (`backing`), so
// recording a frame makes the same textures drawing it would.
// Calls with no alpha (which blend to no change) are not kept.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_target.h"
#include "platform/render/pixel_rect.h"

struct DrawCommand {
  enum class Kind : uint8_t { kClear, kTexture, kFill };
  Kind kind = Kind::kFill;
  const Texture* texture = nullptr;  // kTexture only
  uint64_t textureSerial = 0;        // kTexture only: tells a new texture from a freed one
  TextureQuad quad;                  // kTexture only
  ScreenRect rect;                   // kFill only
  Color color;                       // kClear and kFill
  // Every pixel the call can change, on the target.
  PixelRect bounds;

  // Whether the two calls draw the same pixels (the same picture, place, colour and mirroring).
  bool SameAs(const DrawCommand& other) const;
  uint64_t Hash() const;
};

class DisplayList : public DrawTarget {
 public:
  explicit DisplayList(DrawTarget& backing) : backing_(&backing) {}

  // Forgets the recorded calls (keeping their memory) and records onto `backing` from now on,
  // in a layout of its own.
  void Restart(DrawTarget& backing);
  // Becomes a copy of `other`'s calls, in its layout (the calls of each sprite where they were).
  void CopyFrom(const DisplayList& other);
  // Puts `command` in place of the call at `index` (which must be there).
  void Replace(size_t index, const DrawCommand& command) { commands_.at(index) = command; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Whether the two lists hold the same calls in the same order.
  bool SameCallsAs(const DisplayList& other) const;
  // Draws every recorded call onto `target`, in order, leaving out call i where `skipped[i]`
  // (when given: the calls a backdrop already holds).
  void PlayBack(DrawTarget& target, const std::vector<bool>* skipped = nullptr) const;
  // Draws, clipped to `area`, the recorded calls that touch it (leaving out the skipped ones).
  void PlayBack(DrawTarget& target, const PixelRect& area,
                const std::vector<bool>* skipped = nullptr) const;
  // Draws `commands` onto `target` in order: clipped to `area`, those that touch it, or, with no
  // `area`, all of them.
  static void PlayBack(const std::vector<DrawCommand>& commands, DrawTarget& target,
                       const PixelRect* area, const std::vector<bool>* skipped = nullptr);

  int width() const override { return backing_->width(); }
  int height() const override { return backing_->height(); }
  void Clear(Color background) override;
  void DrawTexture(const Texture& texture, const TextureQuad& quad) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  const Texture& ImageTexture(const std::string& path, int width) override;
  const Texture& ImageTexture(const std::string& path, int width, TextureSlot& slot) override {
    return backing_->ImageTexture(path, width, slot);
  }
  std::unique_ptr<Texture> CreateTexture(const void* rgbaPixels, int width, int height) override;
  void BeginImageBatch() override { backing_->BeginImageBatch(); }
  bool EndImageBatch() override { return backing_->EndImageBatch(); }
  void ReleaseImageTextures() override { backing_->ReleaseImageTextures(); }
  void ReleaseUnusedImages() override { backing_->ReleaseUnusedImages(); }
  uint64_t recordingLayout() const override { return layout_; }
  size_t recordedCallCount() const override { return commands_.size(); }

  // The pixels a quad can touch, rounded outwards with a pixel to spare for smooth scaling.
  static PixelRect QuadBounds(const TextureQuad& quad);

 private:
  PixelRect Screen() const { return {0, 0, width(), height()}; }
  static void Issue(DrawTarget& target, const DrawCommand& command);

  DrawTarget* backing_;
  std::vector<DrawCommand> commands_;
  uint64_t layout_ = 0;
};

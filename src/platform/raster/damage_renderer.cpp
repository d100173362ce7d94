#include "platform/raster/damage_renderer.h"

#include "platform/render/frame_renderer.h"

const std::vector<PixelRect>& DamageRenderer::Draw(bool partial) {
  DisplayList& current = lists_[current_];
  const DisplayList& last = lists_[1 - current_];
  current.Restart(*target_);
  target_->BeginImageBatch();
  FrameRenderer::Draw(current);
  if (target_->EndImageBatch()) {
    // New pictures were made together (a scene's first frame): record with them.
    current.Restart(*target_);
    FrameRenderer::Draw(current);
  }
  const PixelRect screen{0, 0, target_->width(), target_->height()};
  drawn_.clear();
  if (wholeNext_) {
    drawn_.push_back(screen);
  } else {
    drawn_ = finder_.Find(last.commands(), current.commands(), screen);
  }
  if (drawn_.empty()) {
    ++framesSkipped_;
  } else {
    if (!partial) drawn_.assign(1, screen);
    ++framesDrawn_;
    for (const PixelRect& rect : drawn_)
      pixelsDrawn_ += static_cast<int64_t>(rect.width) * rect.height;
    if (drawn_.size() == 1 && drawn_.front() == screen) {
      current.PlayBack(*target_);
    } else {
      for (const PixelRect& rect : drawn_) current.PlayBack(*target_, rect);
    }
  }
  wholeNext_ = false;
  current_ = 1 - current_;
  return drawn_;
}

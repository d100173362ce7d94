/*
 * Turns each frame into a list of calls, compares it with the list before and draws only where
 * they differ. Draw leaves early when the revision stood still; otherwise it patches or records
 * the current list, has the finder compare both lists, hands the matches to the backdrop, plays
 * the calls back over the damaged rectangles and swaps the lists. That order matters: the backdrop
 * chooses its layers from the matches just tracked, and the playback skips the calls it then
 * holds.
 */
#include "platform/raster/damage_renderer.h"

#include <string>

#include "platform/base/drawing_revision.h"
#include "platform/base/log.h"
#include "platform/core/drawing_touches.h"
#include "platform/render/frame_renderer.h"

const std::vector<PixelRect>& DamageRenderer::Draw(bool partial) {
  const bool unchanged = Unchanged();
  if (unchanged) ++framesUnchanged_;
  if (unchanged && !verifyUnchanged_) {
    ++framesSkipped_;
    backdrop_.TrackStill();
    drawn_.clear();
    return drawn_;
  }
  // Asked before the recorded values below are overwritten, as the answer comes from comparing
  // them with the current ones; the old touch count is set aside for the patcher for the same
  // reason.
  const bool patchable = Patchable();
  const uint64_t touchesSince = recordedTouches_;
  recordedRevision_ = drawing_revision::Current();
  recordedStructure_ = drawing_touches::Structural();
  recordedTouches_ = drawing_touches::Count();
  if (patchable && patcher_.Patch(lists_[1 - current_], lists_[current_], *target_, touchesSince)) {
    ++framesPatched_;
    if (verifyUnchanged_) VerifyPatch();
  } else {
    Record();
  }
  recordedOnce_ = true;
  drawing_touches::Forget();
  const PixelRect screen{0, 0, target_->width(), target_->height()};
  drawn_ = finder_.Find(lists_[1 - current_].commands(), lists_[current_].commands(), screen);
  // Tracked for each recorded frame, even one that then draws nothing, so the steady counts stay
  // in step with the calls' positions.
  backdrop_.Track(finder_.matches());
  if (unchanged && !drawn_.empty()) ReportMissedChange();
  if (wholeNext_) drawn_.assign(1, screen);
  if (drawn_.empty()) {
    ++framesSkipped_;
  } else {
    if (!partial) drawn_.assign(1, screen);
    ++framesDrawn_;
    const bool fromBackdrop =
        partial && useBackdrop_ && backdrop_.Update(lists_[current_].commands());
    if (!fromBackdrop) backdrop_.Drop();
    PlayBack(fromBackdrop);
  }
  wholeNext_ = false;
  // The list just recorded becomes the one to compare with, also when nothing was drawn; the early
  // return above leaves both lists in place.
  current_ = 1 - current_;
  return drawn_;
}

void DamageRenderer::useBackdrop(bool value) {
  useBackdrop_ = value;
  if (!value) backdrop_.Drop();
}

bool DamageRenderer::Unchanged() const {
  return skipUnchanged_ && !wholeNext_ && drawing_revision::Current() == recordedRevision_;
}

bool DamageRenderer::Patchable() const {
  // An equal revision is refused too: when verifying, such a frame has to be recorded whole to be
  // checked.
  return patchTouched_ && skipUnchanged_ && recordedOnce_ && !wholeNext_ &&
         drawing_revision::Current() != recordedRevision_ &&
         drawing_touches::Structural() == recordedStructure_;
}

void DamageRenderer::VerifyPatch() {
  RecordOnto(verified_);
  DisplayList& patched = lists_[current_];
  if (!verified_.SameCallsAs(patched)) {
    ++missedChanges_;
    // Neither counter has been raised for this frame yet, so with 10 drawn and 5 skipped it is
    // reported as frame 15, counted from zero.
    debug::LogError("a patched frame differs from its whole recording (frame " +
                    std::to_string(framesDrawn_ + framesSkipped_) + ", " +
                    std::to_string(patched.commands().size()) + " calls patched, " +
                    std::to_string(verified_.commands().size()) + " recorded whole)");
  }
  // The whole recording is kept: its sprites' notes are of it.
  patched.CopyFrom(verified_);
}

void DamageRenderer::ReportMissedChange() {
  ++missedChanges_;
  const PixelRect& first = drawn_.front();
  debug::LogError("a frame changed while the drawing revision stood still (frame " +
                  std::to_string(framesDrawn_ + framesSkipped_) + ", " +
                  std::to_string(drawn_.size()) + " damaged rectangles, the first " +
                  std::to_string(first.width) + "x" + std::to_string(first.height) + " at " +
                  std::to_string(first.x) + "," + std::to_string(first.y) + ")");
}

void DamageRenderer::Record() {
  DisplayList& current = lists_[current_];
  // The last frame's calls are only compared from now on, by serial: their textures may go.
  target_->ReleaseUnusedImages();
  RecordOnto(current);
}

void DamageRenderer::RecordOnto(DisplayList& list) {
  list.Restart(*target_);
  target_->BeginImageBatch();
  FrameRenderer::Draw(list);
  if (target_->EndImageBatch()) {
    // New pictures were made together (a scene's first frame): record with them.
    list.Restart(*target_);
    FrameRenderer::Draw(list);
  }
}

void DamageRenderer::PlayBack(bool fromBackdrop) {
  const DisplayList& current = lists_[current_];
  // Null makes the playback issue every call; otherwise the flags line up with the current list by
  // position.
  const std::vector<bool>* held = fromBackdrop ? &backdrop_.held() : nullptr;
  const PixelRect screen{0, 0, target_->width(), target_->height()};
  for (const PixelRect& rect : drawn_) {
    const int64_t pixels = rect.area();
    pixelsDrawn_ += pixels;
    if (fromBackdrop) {
      // Comes before the calls, as the opaque copy would cover whatever they drew.
      target_->CopyBackdrop(rect);
      pixelsFromBackdrop_ += pixels;
    }
    if (rect == screen) {
      current.PlayBack(*target_, held);
    } else {
      current.PlayBack(*target_, rect, held);
    }
  }
}

#pragma once
// Draws frames doing only the work each one needs. A frame in which the drawing revision did not
// move since the last recorded frame (drawing_revision.h: nothing drawable changed) is not even
// recorded: nothing is drawn, and the caller presents nothing. Any other frame is first recorded
// (FrameRenderer onto a DisplayList) and compared with the last one recorded (DamageFinder):
//   - nothing changed: nothing is drawn, and the caller presents nothing;
//   - with partial redraws (a target that keeps its pixels between frames, like SDL's software
//     window surface): only the damaged rectangles are drawn, each clipped to itself. Each starts
//     with an opaque copy from the backdrop, which holds the layers that have stayed still
//     (Backdrop), and only the calls above them that touch it are drawn over the copy; a frame
//     damaged whole is drawn the same way;
//   - otherwise (a GPU back buffer, lost at each present): the whole frame is drawn.
// A frame in which only some sprites changed their own look or place (drawing_touches.h) and
// nothing structural did is recorded by replacing just their calls in a copy of the last recorded
// frame (FramePatcher); any other frame is recorded whole.
// New sprites and widgets need nothing of their own for this: what they draw is what is compared.

#include <cstdint>
#include <vector>

#include "platform/raster/backdrop.h"
#include "platform/raster/damage_finder.h"
#include "platform/raster/display_list.h"
#include "platform/raster/frame_patcher.h"
#include "platform/render/draw_target.h"
#include "platform/render/pixel_rect.h"

class DamageRenderer {
 public:
  explicit DamageRenderer(DrawTarget& target)
      : target_(&target),
        lists_{DisplayList(target), DisplayList(target)},
        verified_(target),
        patcher_(target),
        backdrop_(target) {}

  // Draws the frame onto the target; returns the rectangles drawn (empty: nothing was), which
  // are the ones to present. With `partial` false, a changed frame is drawn whole.
  const std::vector<PixelRect>& Draw(bool partial);
  // The next frame is drawn whole (the target lost its pixels: new size, uncovered window).
  void Invalidate() { wholeNext_ = true; }
  // Whether partial redraws start from the backdrop (the default). Without it every layer under
  // a damaged rectangle is drawn again, as before there was one: a reference for the tests and
  // the benchmarks.
  void useBackdrop(bool value);
  // Whether frames with an unchanged drawing revision are skipped unrecorded (the default).
  // Without it every frame is recorded and compared: a reference for the benchmarks.
  void skipUnchanged(bool value) { skipUnchanged_ = value; }
  // Whether frames in which only touched sprites changed replace just their calls (the default).
  // Without it every changed frame is recorded whole: a reference for the tests and benchmarks.
  void patchTouched(bool value) { patchTouched_ = value; }
  // The check of the change tracking: frames with an unchanged drawing revision are recorded
  // anyway, and one that differs from the last recorded frame (a change that did not bump the
  // revision) is logged as an error, counted in missedChanges() and drawn. A patched frame is
  // recorded whole as well, and one that differs from its whole recording is logged, counted
  // there too and drawn as recorded whole.
  void verifyUnchanged(bool value) { verifyUnchanged_ = value; }
  bool verifiesUnchanged() const { return verifyUnchanged_; }
  int64_t missedChanges() const { return missedChanges_; }

  int64_t framesDrawn() const { return framesDrawn_; }
  int64_t framesSkipped() const { return framesSkipped_; }
  // Frames recorded by replacing the touched sprites' calls in the last one.
  int64_t framesPatched() const { return framesPatched_; }
  // Frames in which the drawing revision stood still: skipped unrecorded (verifying: recorded
  // to check them). Counted also in framesSkipped() unless a missed change drew them.
  int64_t framesUnchanged() const { return framesUnchanged_; }
  // Pixels redrawn (and presented) over every frame so far.
  int64_t pixelsDrawn() const { return pixelsDrawn_; }
  // Of those, the pixels drawn from the backdrop; and the pixels composed onto it.
  int64_t pixelsFromBackdrop() const { return pixelsFromBackdrop_; }
  int64_t pixelsComposed() const { return backdrop_.pixelsComposed(); }

 private:
  // Whether nothing drawable changed since the last recorded frame.
  bool Unchanged() const;
  // Whether nothing but touched sprites changed since the last recorded frame.
  bool Patchable() const;
  void Record();
  // Records the frame onto `list`, making the pictures it is missing.
  void RecordOnto(DisplayList& list);
  // Verifying: records the patched frame whole and keeps that, reporting a difference.
  void VerifyPatch();
  void ReportMissedChange();
  void PlayBack(bool fromBackdrop);

  DrawTarget* target_;
  // This frame's calls and the last drawn frame's, swapped after each frame.
  DisplayList lists_[2];
  int current_ = 0;
  DisplayList verified_;  // a patched frame recorded whole, when verifying
  FramePatcher patcher_;
  bool recordedOnce_ = false;
  DamageFinder finder_;
  Backdrop backdrop_;
  bool useBackdrop_ = true;
  std::vector<PixelRect> drawn_;
  bool wholeNext_ = true;
  bool skipUnchanged_ = true;
  bool verifyUnchanged_ = false;
  bool patchTouched_ = true;
  // The drawing revision when the last recorded frame began recording: a change made while
  // recording (a picture made, a fade that moved) makes the next frame record again.
  uint64_t recordedRevision_ = 0;
  // The structural drawing revision and the running count of touches at the same moment.
  uint64_t recordedStructure_ = 0;
  uint64_t recordedTouches_ = 0;
  int64_t framesDrawn_ = 0;
  int64_t framesSkipped_ = 0;
  int64_t framesPatched_ = 0;
  int64_t framesUnchanged_ = 0;
  int64_t missedChanges_ = 0;
  int64_t pixelsDrawn_ = 0;
  int64_t pixelsFromBackdrop_ = 0;
};

#pragma once
// The still layers of a frame, composed onto the target's backdrop (an off-screen surface of the
// target's size): a redrawn rectangle then starts with one opaque copy from it, and only the
// frame's other calls are drawn over the copy.
//
// It holds the frame's clear and each call drawn the same for the last kSteadyFrames frames,
// unless a call left out and drawn before it touches its pixels (that one must stay under it).
// So on every pixel the calls it holds come before the others, and the copy with the others
// drawn over it sets the pixels that drawing every call would. Scenes know nothing of it: a call
// that moves or changes leaves it, one that stays still joins it. The backdrop is kept current
// the way the screen is: its calls are compared with the ones composed last (DamageFinder) and
// only the damaged rectangles are composed again, so a change in it costs about what drawing
// that change on the screen would.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/damage_finder.h"
#include "platform/raster/display_list.h"
#include "platform/render/draw_target.h"
#include "platform/render/pixel_rect.h"

class Backdrop {
 public:
  explicit Backdrop(DrawTarget& target) : target_(&target) {}

  // Carries what is known of each call over to a new frame, recorded or not drawn: `matches`
  // (DamageFinder's) gives for each of its calls the equal call of the frame before.
  void Track(const std::vector<size_t>& matches);
  // The same for a frame not recorded because nothing in it changed: each call matched itself.
  void TrackStill();
  // Chooses the backdrop of `frame` (the one last tracked) and composes what changed in it.
  // Returns whether the frame is to be drawn from it; false when the target has none or the
  // still layers are too few to be worth one (then it is freed).
  bool Update(const std::vector<DrawCommand>& frame);
  // For each call of the frame, whether the backdrop holds it.
  const std::vector<bool>& held() const { return held_; }
  // Frees the backdrop; the next Update composes it anew.
  void Drop();

  // Pixels composed onto the backdrop so far.
  int64_t pixelsComposed() const { return pixelsComposed_; }

  // Frames a call must have been drawn the same to join: what changes every frame or two (a
  // turning ring, a flying ball, a bobbing title) stays out.
  static constexpr int kSteadyFrames = 4;
  // Frames a call put out of the backdrop by a changed call drawn before it must then go
  // untouched before it may join again: what moves comes back (a turning picture's corners reach
  // it now and then), and it would join and leave each time, composed again each time.
  static constexpr int kRejoinFrames = 30;
  // A backdrop is kept when its calls other than the clear cover more than this many screens
  // (one opaque picture alone is copied as cheaply as the backdrop).
  static constexpr double kWorthScreens = 1.0;
  // The rectangles of the calls left out are kept apart up to this many; beyond, as their
  // bounding box (which leaves out more calls than needed, never too few).
  static constexpr size_t kMaxLeftOutRects = 32;

 private:
  void Choose(const std::vector<DrawCommand>& frame);
  bool TouchesLeftOut(const PixelRect& bounds) const;
  void LeaveOut(const PixelRect& bounds);
  bool WorthKeeping(const PixelRect& screen) const;
  // Composes the chosen calls where they differ from the ones composed; false: no backdrop.
  bool Compose(const PixelRect& screen);

  DrawTarget* target_;
  DamageFinder finder_;
  // For each call of the frame: frames drawn the same (up to kSteadyFrames; below zero while it
  // waits to join again), and whether the backdrop holds it; with last frame's to carry over.
  std::vector<int> steady_;
  std::vector<bool> held_;
  std::vector<int> lastSteady_;
  std::vector<bool> lastHeld_;
  std::vector<DrawCommand> composed_;  // the calls the backdrop's pixels show
  std::vector<DrawCommand> chosen_;    // this frame's calls for it
  std::vector<PixelRect> leftOut_;
  std::vector<PixelRect> stale_;
  // Whether the chosen calls are the ones composed last (the same calls, none joined or left).
  bool sameAsComposed_ = false;
  // The screen the backdrop was composed for (empty: nothing composed).
  PixelRect composedScreen_;
  bool unavailable_ = false;
  int64_t pixelsComposed_ = 0;
};

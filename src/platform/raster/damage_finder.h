#pragma once
// Finds the pixels that differ between two recorded frames: a call of one frame with no equal
// call in the other (a sprite that moved, appeared, went or changed picture or colour) damages
// the pixels it covers, and so does an equal call whose order against the others changed. The
// damage comes back as a few non-overlapping rectangles: overlapping ones are joined, and near
// ones where joining them redraws few more pixels; beyond kMaxRects the pairs whose union adds
// the fewest pixels are joined, so changes far apart (a score at the top, a pop in the middle,
// the swap ring at the bottom) stay apart. A frame that changes most of the screen is damaged
// whole.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/raster/display_list.h"
#include "platform/render/pixel_rect.h"

class DamageFinder {
 public:
  // The damaged rectangles of `after` against `before` on `screen` (empty: nothing changed).
  const std::vector<PixelRect>& Find(const std::vector<DrawCommand>& before,
                                     const std::vector<DrawCommand>& after,
                                     const PixelRect& screen);
  // For each call of the last `after`, the position in `before` of the equal call it was
  // matched with in the same order, or kUnmatched (a new or changed call, or a reordered one).
  const std::vector<size_t>& matches() const { return matches_; }
  static constexpr size_t kUnmatched = static_cast<size_t>(-1);

  // At most this many rectangles come back.
  static constexpr int kMaxRects = 12;
  // Damage over this share of the screen becomes the whole screen.
  static constexpr double kWholeScreenShare = 0.6;

 private:
  void MatchMiddle(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after,
                   size_t first, size_t beforeEnd, size_t afterEnd);
  void AddDamage(const PixelRect& rect);
  void Merge(const PixelRect& screen);
  // Joins the rectangles that `joins` (a test of two rectangles) says to, until none are left to.
  template <typename Joins>
  void Join(const Joins& joins);
  template <typename Joins>
  void Add(PixelRect rect, const Joins& joins);
  void JoinCheapestPair();

  std::vector<std::pair<uint64_t, size_t>> index_;  // hash and position of calls of `before`
  std::vector<bool> matched_;
  std::vector<PixelRect> rects_;
  std::vector<PixelRect> joined_;
  std::vector<size_t> matches_;
};

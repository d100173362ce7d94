#include "platform/raster/damage_finder.h"

#include <algorithm>

namespace {
// Two rectangles this close are redrawn as one: one slightly larger clip costs less than two.
constexpr int kMergeSlackPixels = 16;
// Merging is quadratic; a frame that changes more than this many calls is damaged as one box.
constexpr size_t kMaxRectsToMerge = 96;

bool Near(const PixelRect& a, const PixelRect& b) {
  const PixelRect grown{a.x - kMergeSlackPixels, a.y - kMergeSlackPixels,
                        a.width + 2 * kMergeSlackPixels, a.height + 2 * kMergeSlackPixels};
  return grown.Intersects(b);
}
}  // namespace

const std::vector<PixelRect>& DamageFinder::Find(const std::vector<DrawCommand>& before,
                                                 const std::vector<DrawCommand>& after,
                                                 const PixelRect& screen) {
  rects_.clear();
  // Most frames change a few calls or none: the equal calls at both ends need no matching.
  size_t first = 0;
  while (first < before.size() && first < after.size() && before[first].SameAs(after[first])) {
    ++first;
  }
  size_t beforeEnd = before.size();
  size_t afterEnd = after.size();
  while (beforeEnd > first && afterEnd > first &&
         before[beforeEnd - 1].SameAs(after[afterEnd - 1])) {
    --beforeEnd;
    --afterEnd;
  }
  matches_.assign(after.size(), kUnmatched);
  for (size_t i = 0; i < first; ++i) matches_[i] = i;
  for (size_t j = afterEnd; j < after.size(); ++j) matches_[j] = j - afterEnd + beforeEnd;
  if (first < beforeEnd || first < afterEnd) MatchMiddle(before, after, first, beforeEnd, afterEnd);
  Merge(screen);
  return rects_;
}

void DamageFinder::MatchMiddle(const std::vector<DrawCommand>& before,
                               const std::vector<DrawCommand>& after, size_t first,
                               size_t beforeEnd, size_t afterEnd) {
  index_.clear();
  for (size_t i = first; i < beforeEnd; ++i) index_.emplace_back(before[i].Hash(), i);
  std::sort(index_.begin(), index_.end());
  matched_.assign(before.size(), false);
  // Each call of `after` takes the earliest unmatched equal call of `before`. A call matched out
  // of order (before a call that came earlier last frame) may now cover or be covered by
  // another, so its pixels are damaged too.
  size_t latestMatched = first;
  for (size_t j = first; j < afterEnd; ++j) {
    const DrawCommand& call = after[j];
    const uint64_t hash = call.Hash();
    auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(hash, size_t{0}));
    for (; it != index_.end() && it->first == hash; ++it) {
      if (!matched_[it->second] && before[it->second].SameAs(call)) break;
    }
    if (it == index_.end() || it->first != hash) {
      Add(call.bounds);
      continue;
    }
    matched_[it->second] = true;
    if (it->second < latestMatched) {
      Add(call.bounds);
    } else {
      matches_[j] = it->second;
    }
    latestMatched = std::max(latestMatched, it->second);
  }
  for (size_t i = first; i < beforeEnd; ++i) {
    if (!matched_[i]) Add(before[i].bounds);
  }
}

void DamageFinder::Add(const PixelRect& rect) {
  if (!rect.empty()) rects_.push_back(rect);
}

void DamageFinder::Merge(const PixelRect& screen) {
  for (PixelRect& rect : rects_) rect = rect.ClippedTo(screen);
  std::erase_if(rects_, [](const PixelRect& rect) { return rect.empty(); });
  if (rects_.size() > kMaxRectsToMerge) {
    PixelRect all;
    for (const PixelRect& rect : rects_) all = all.Union(rect);
    rects_.assign(1, all);
  }
  // Merge near rectangles until none are near another; each merge removes one.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t a = 0; a < rects_.size() && !merged; ++a) {
      for (size_t b = a + 1; b < rects_.size(); ++b) {
        if (!Near(rects_[a], rects_[b])) continue;
        rects_[a] = rects_[a].Union(rects_[b]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(b));
        merged = true;
        break;
      }
    }
  }
  long long area = 0;
  PixelRect all;
  for (const PixelRect& rect : rects_) {
    area += rect.area();
    all = all.Union(rect);
  }
  if (static_cast<int>(rects_.size()) > kMaxRects) rects_.assign(1, all);
  if (static_cast<double>(area) > kWholeScreenShare * static_cast<double>(screen.area())) {
    rects_.assign(1, screen);
  }
}

#include "platform/raster/damage_finder.h"

#include <algorithm>

namespace {
// Damaged rectangles this close and cheap to join are redrawn as one: a slightly larger clip costs
// less than one more rectangle to walk the calls for and to present.
constexpr int kMergeSlackPixels = 16;
// What one more rectangle costs, counted in pixels redrawn: two near rectangles are joined when
// their union redraws no more than this many pixels besides theirs.
constexpr long long kRectCostPixels = 1024;
// Pairing up rectangles is quadratic: beyond this many, near ones are first joined with a slack
// that grows until few are left; beyond kMaxRectsToMerge, the damage is one box.
constexpr size_t kMaxRectsToPair = 48;
constexpr size_t kMaxRectsToMerge = 4096;

bool Near(const PixelRect& a, const PixelRect& b, int slack) {
  const PixelRect grown{a.x - slack, a.y - slack, a.width + 2 * slack, a.height + 2 * slack};
  return grown.Intersects(b);
}

// The pixels that redrawing the two as one would add.
long long Growth(const PixelRect& a, const PixelRect& b) {
  return a.Union(b).area() - a.area() - b.area();
}

// Overlapping rectangles are always joined (none is redrawn twice); near ones when cheap.
bool WorthJoining(const PixelRect& a, const PixelRect& b) {
  return a.Intersects(b) || (Near(a, b, kMergeSlackPixels) && Growth(a, b) <= kRectCostPixels);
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
      AddDamage(call.bounds);
      continue;
    }
    matched_[it->second] = true;
    if (it->second < latestMatched) {
      AddDamage(call.bounds);
    } else {
      matches_[j] = it->second;
    }
    latestMatched = std::max(latestMatched, it->second);
  }
  for (size_t i = first; i < beforeEnd; ++i) {
    if (!matched_[i]) AddDamage(before[i].bounds);
  }
}

void DamageFinder::AddDamage(const PixelRect& rect) {
  if (!rect.empty()) rects_.push_back(rect);
}

template <typename Joins>
void DamageFinder::Join(const Joins& joins) {
  joined_.clear();
  for (const PixelRect& rect : rects_) Add(rect, joins);
  rects_.swap(joined_);
}

// Adds `rect` to the joined rectangles, joined with every one it `joins` (and, grown, with the
// ones it then joins).
template <typename Joins>
void DamageFinder::Add(PixelRect rect, const Joins& joins) {
  for (size_t i = 0; i < joined_.size();) {
    if (!joins(joined_[i], rect)) {
      ++i;
      continue;
    }
    rect = rect.Union(joined_[i]);
    joined_[i] = joined_.back();
    joined_.pop_back();
    i = 0;
  }
  joined_.push_back(rect);
}

void DamageFinder::Merge(const PixelRect& screen) {
  for (PixelRect& rect : rects_) rect = rect.ClippedTo(screen);
  std::erase_if(rects_, [](const PixelRect& rect) { return rect.empty(); });
  if (rects_.size() > kMaxRectsToMerge) {
    PixelRect all;
    for (const PixelRect& rect : rects_) all = all.Union(rect);
    rects_.assign(1, all);
  }
  Join([](const PixelRect& a, const PixelRect& b) { return WorthJoining(a, b); });
  for (int slack = kMergeSlackPixels; rects_.size() > kMaxRectsToPair; slack *= 4) {
    Join([slack](const PixelRect& a, const PixelRect& b) { return Near(a, b, slack); });
  }
  while (rects_.size() > static_cast<size_t>(kMaxRects)) JoinCheapestPair();
  long long area = 0;
  for (const PixelRect& rect : rects_) area += rect.area();
  if (static_cast<double>(area) > kWholeScreenShare * static_cast<double>(screen.area())) {
    rects_.assign(1, screen);
  }
}

void DamageFinder::JoinCheapestPair() {
  size_t first = 0;
  size_t second = 1;
  long long least = Growth(rects_[0], rects_[1]);
  for (size_t a = 0; a < rects_.size(); ++a) {
    for (size_t b = a + 1; b < rects_.size(); ++b) {
      const long long growth = Growth(rects_[a], rects_[b]);
      if (growth < least) {
        least = growth;
        first = a;
        second = b;
      }
    }
  }
  const PixelRect both = rects_[first].Union(rects_[second]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
  // The union may now overlap others: they join it.
  joined_.swap(rects_);
  Add(both, [](const PixelRect& a, const PixelRect& b) { return a.Intersects(b); });
  rects_.swap(joined_);
}

#pragma once
// A rectangle of whole screen pixels (origin top-left, y down), as damaged and presented.

#include <algorithm>

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }

  bool Intersects(const PixelRect& other) const {
    return !empty() && !other.empty() && x < other.right() && other.x < right() &&
           y < other.bottom() && other.y < bottom();
  }
  // The part of this rectangle inside `other` (empty when they do not meet).
  PixelRect ClippedTo(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int r = std::min(right(), other.right());
    const int b = std::min(bottom(), other.bottom());
    return r > left && b > top ? PixelRect{left, top, r - left, b - top} : PixelRect{};
  }
  // The smallest rectangle holding both (an empty one holds nothing).
  PixelRect Union(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
  }
  bool operator==(const PixelRect&) const = default;
};

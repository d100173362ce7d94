#pragma once
// Compares two pictures byte for byte, for checks that a picture drawn in parts equals one drawn
// whole.

#include <gtest/gtest.h>

#include "platform/raster/image_pixels.h"

// Whether `a` and `b` have the same size and pixels; else says how many bytes differ.
inline testing::AssertionResult SamePixels(const RgbaImage& a, const RgbaImage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) {
    return testing::AssertionFailure()
           << a.width << "x" << a.height << " against " << b.width << "x" << b.height;
  }
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " bytes differ";
}

#include "platform/device/pixel_rect_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {
constexpr int kWidth = 7;
constexpr int kHeight = 5;
constexpr int kBytesPerPixel = 4;
constexpr uint8_t kUntouched = 0xEE;

// The window's image, its rows maybe padded; every byte holds a value of its own.
struct TestImage {
  explicit TestImage(int padding)
      : pitch(kWidth * kBytesPerPixel + padding), bytes(pitch * kHeight) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  }
  PixelPlane plane() { return PixelPlane{bytes.data(), pitch, kWidth, kHeight, kBytesPerPixel}; }
  uint8_t at(int x, int y, int b) const {
    return bytes[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * kBytesPerPixel + b];
  }
  int pitch;
  std::vector<uint8_t> bytes;
};

// What the staging bytes hold once `packed` is copied from `from`: each copy's pixels row after
// row at its offset, every other byte untouched.
std::vector<uint8_t> Expected(const TestImage& from, const std::vector<PackedRect>& packed,
                              size_t size) {
  std::vector<uint8_t> bytes(size, kUntouched);
  for (const auto& [rect, offset, pitch] : packed) {
    for (int y = 0; y < rect.height; ++y) {
      for (int x = 0; x < rect.width; ++x) {
        for (int b = 0; b < kBytesPerPixel; ++b)
          bytes[offset + y * pitch + x * kBytesPerPixel + b] = from.at(rect.x + x, rect.y + y, b);
      }
    }
  }
  return bytes;
}
}  // namespace

// Each rectangle, clipped to the window's image, is copied pixel for pixel after the one before,
// its rows as long as the rectangle (padded to the row alignment), wherever the image's rows
// start; rectangles with nothing inside the image are left out, and nothing else is written.
TEST(PixelRectCopyTest, PacksExactlyThePixelsOfTheClippedRectangles) {
  struct Case {
    const char* name;
    std::vector<PixelRect> rects;
    int rowAlign;
    std::vector<PackedRect> packed;
  };
  const std::vector<Case> cases = {
      {"one inside", {{2, 1, 3, 2}}, 4, {{{2, 1, 3, 2}, 0, 12}}},
      {"the whole image", {{0, 0, kWidth, kHeight}}, 4, {{{0, 0, kWidth, kHeight}, 0, 28}}},
      {"over the right and bottom edges", {{5, 3, 4, 4}}, 4, {{{5, 3, 2, 2}, 0, 8}}},
      {"over the left and top edges", {{-2, -1, 3, 3}}, 4, {{{0, 0, 1, 2}, 0, 4}}},
      {"outside and empty ones left out",
       {{kWidth, 0, 2, 2}, {1, 1, 0, 3}, {0, 4, 1, 1}, {3, -5, 2, 5}},
       4,
       {{{0, 4, 1, 1}, 0, 4}}},
      {"three one after the other",
       {{6, 4, 1, 1}, {1, 0, 2, 3}, {0, 2, 4, 1}},
       4,
       {{{6, 4, 1, 1}, 0, 4}, {{1, 0, 2, 3}, 4, 8}, {{0, 2, 4, 1}, 28, 16}}},
      {"rows padded to the alignment",
       {{0, 0, 3, 2}, {1, 1, 1, 1}},
       32,
       {{{0, 0, 3, 2}, 0, 32}, {{1, 1, 1, 1}, 64, 32}}},
  };
  constexpr size_t kStaging = 200;
  for (const Case& c : cases) {
    for (const int padding : {0, 12}) {
      TestImage from(padding);
      std::vector<uint8_t> to(kStaging, kUntouched);
      const auto packed = PackPixelRects(from.plane(), {to.data(), to.size(), c.rowAlign}, c.rects);
      ASSERT_TRUE(packed.has_value()) << c.name;
      EXPECT_EQ(*packed, c.packed) << c.name;
      EXPECT_EQ(to, Expected(from, c.packed, kStaging))
          << c.name << " (row padding " << padding << ")";
    }
  }
}

// Rectangles that need more bytes than the staging bytes have are not copied at all; ones that
// need exactly as many are.
TEST(PixelRectCopyTest, RectanglesThatDoNotFitAreNotCopied) {
  struct Case {
    std::vector<PixelRect> rects;
    size_t size;
    bool fits;
  };
  const std::vector<Case> cases = {
      {{{0, 0, 2, 2}}, 16, true},
      {{{0, 0, 2, 2}}, 15, false},
      {{{0, 0, 2, 2}, {3, 3, 1, 1}}, 20, true},
      {{{0, 0, 2, 2}, {3, 3, 1, 1}}, 19, false},
      {{{0, 0, kWidth, kHeight}}, kWidth * kHeight * 4 - 1, false},
  };
  for (const Case& c : cases) {
    TestImage from(0);
    std::vector<uint8_t> to(c.size, kUntouched);
    const auto packed = PackPixelRects(from.plane(), {to.data(), to.size(), 4}, c.rects);
    EXPECT_EQ(packed.has_value(), c.fits) << c.size << " bytes";
    if (!c.fits) {
      EXPECT_EQ(to, std::vector<uint8_t>(c.size, kUntouched)) << "nothing is copied";
    }
  }
}

#include "platform/device/pixel_rect_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {
constexpr int kWidth = 7;
constexpr int kHeight = 5;
constexpr int kStagingRows = 3;
constexpr int kBytesPerPixel = 4;
constexpr uint8_t kUntouched = 0xEE;

// An image whose rows may be padded; every byte of the window's image holds a value of its own.
struct TestImage {
  TestImage(int rows, int padding, bool numbered)
      : pitch(kWidth * kBytesPerPixel + padding), bytes(static_cast<size_t>(pitch) * rows) {
    for (size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = numbered ? static_cast<uint8_t>(i * 7 + 1) : kUntouched;
  }
  PixelPlane plane() {
    return PixelPlane{bytes.data(), pitch, kWidth, static_cast<int>(bytes.size()) / pitch,
                      kBytesPerPixel};
  }
  const uint8_t* pixel(int x, int y) const {
    return bytes.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * kBytesPerPixel;
  }
  int pitch;
  std::vector<uint8_t> bytes;
};

// The window's pixel that the staging image's (x, row) holds a copy of, if any.
std::optional<std::pair<int, int>> SourceOf(const std::vector<StagedRect>& staged, int x, int row) {
  for (const auto& [rect, stagedRow] : staged) {
    if (x < rect.width && row >= stagedRow && row < stagedRow + rect.height)
      return std::pair{rect.x + x, rect.y + row - stagedRow};
  }
  return std::nullopt;
}
}  // namespace

// Each rectangle, clipped to the window's image, is copied pixel for pixel to the staging image's
// left edge under the one before, wherever the rows of either image start; rectangles with nothing
// inside the image are left out, and nothing else of the staging image is written.
TEST(PixelRectCopyTest, StacksExactlyThePixelsOfTheClippedRectangles) {
  struct Case {
    const char* name;
    std::vector<PixelRect> rects;
    std::vector<StagedRect> staged;
  };
  const std::vector<Case> cases = {
      {"one inside", {{2, 1, 3, 2}}, {{{2, 1, 3, 2}, 0}}},
      {"as many rows as the staging image",
       {{0, 2, kWidth, kStagingRows}},
       {{{0, 2, kWidth, kStagingRows}, 0}}},
      {"over the right and bottom edges", {{5, 3, 4, 4}}, {{{5, 3, 2, 2}, 0}}},
      {"over the left and top edges", {{-2, -1, 3, 3}}, {{{0, 0, 1, 2}, 0}}},
      {"outside and empty ones left out",
       {{kWidth, 0, 2, 2}, {1, 1, 0, 3}, {0, 4, 1, 1}, {3, -5, 2, 5}},
       {{{0, 4, 1, 1}, 0}}},
      {"three under each other",
       {{6, 4, 1, 1}, {1, 0, 2, 1}, {0, 2, 4, 1}},
       {{{6, 4, 1, 1}, 0}, {{1, 0, 2, 1}, 1}, {{0, 2, 4, 1}, 2}}},
  };
  for (const Case& c : cases) {
    for (const auto& [fromPadding, toPadding] : {std::pair{0, 0}, std::pair{4, 12}}) {
      TestImage from(kHeight, fromPadding, true);
      TestImage to(kStagingRows, toPadding, false);
      const auto staged = StackPixelRects(from.plane(), to.plane(), c.rects);
      ASSERT_TRUE(staged.has_value()) << c.name;
      EXPECT_EQ(*staged, c.staged) << c.name;
      for (int row = 0; row < kStagingRows; ++row) {
        for (int b = 0; b < to.pitch; ++b) {
          const auto source = SourceOf(c.staged, b / kBytesPerPixel, row);
          const uint8_t expected =
              source && b < kWidth * kBytesPerPixel
                  ? from.pixel(source->first, source->second)[b % kBytesPerPixel]
                  : kUntouched;
          EXPECT_EQ(to.bytes[static_cast<size_t>(row) * to.pitch + b], expected)
              << c.name << ": staged row " << row << " byte " << b << " (row padding "
              << fromPadding << "/" << toPadding << ")";
        }
      }
    }
  }
}

// Rectangles of more rows than the staging image has, or wider than it, are not staged at all.
TEST(PixelRectCopyTest, RectanglesThatDoNotFitAreNotStaged) {
  const std::vector<std::vector<PixelRect>> tooLarge = {
      {{0, 0, 1, kStagingRows + 1}},
      {{0, 0, 2, 2}, {3, 3, 2, 2}},
  };
  for (const std::vector<PixelRect>& rects : tooLarge) {
    TestImage from(kHeight, 0, true);
    TestImage to(kStagingRows, 0, false);
    EXPECT_EQ(StackPixelRects(from.plane(), to.plane(), rects), std::nullopt);
    EXPECT_EQ(to.bytes, TestImage(kStagingRows, 0, false).bytes) << "nothing is copied";
  }
  TestImage from(kHeight, 0, true);
  TestImage narrow(kStagingRows, 0, false);
  PixelPlane staging = narrow.plane();
  staging.width = kWidth - 1;
  EXPECT_EQ(StackPixelRects(from.plane(), staging, {{0, 0, kWidth, 1}}), std::nullopt);
  EXPECT_TRUE(StackPixelRects(from.plane(), staging, {{1, 0, kWidth - 1, 1}}).has_value());
}

// How the damage of a frame comes back as rectangles: every changed pixel covered, no pixel in
// two rectangles, at most kMaxRects of them, changes far apart kept apart (not one box over the
// screen between them) and a frame changed over most of the screen damaged whole.

#include "platform/raster/damage_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster/display_list.h"
#include "support/fill_command.h"

namespace {
constexpr PixelRect kScreen{0, 0, 540, 960};

// The rectangles damaged when each of `changed` appears on a frame that stays otherwise the same.
std::vector<PixelRect> DamageOf(const std::vector<PixelRect>& changed) {
  std::vector<DrawCommand> before{FillCommand(kScreen, 0.1f, 1.0f)};
  std::vector<DrawCommand> after = before;
  for (const PixelRect& rect : changed) after.push_back(FillCommand(rect, 0.9f, 1.0f));
  DamageFinder finder;
  return finder.Find(before, after, kScreen);
}

long long Area(const std::vector<PixelRect>& rects) {
  long long area = 0;
  for (const PixelRect& rect : rects) area += rect.area();
  return area;
}

// Aim dots: a line of `count` dots 19 pixels wide, 42 apart down and 18 across.
std::vector<PixelRect> Dots(int x, int count, int step) {
  std::vector<PixelRect> dots;
  for (int i = 0; i < count; ++i) dots.push_back({x + step * i, 733 - 42 * i, 19, 19});
  return dots;
}

// A burst of `count` small pieces around (x, y).
std::vector<PixelRect> Burst(int x, int y, int count) {
  std::vector<PixelRect> pieces;
  for (int i = 0; i < count; ++i) pieces.push_back({x + (i * 37) % 90, y + (i * 53) % 80, 22, 22});
  return pieces;
}

// `columns` x `rows` specks 4 pixels wide, `gap` apart: none near another.
std::vector<PixelRect> Specks(int columns, int rows, int gap) {
  std::vector<PixelRect> specks;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      specks.push_back({column * gap, row * gap, 4, 4});
  }
  return specks;
}

std::vector<PixelRect> Joined(std::vector<PixelRect> a, const std::vector<PixelRect>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Case {
  std::string name;
  std::vector<PixelRect> changed;
  // At most this many pixels damaged (the whole screen when it is kScreen's area).
  long long mostPixels;
};

TEST(DamageFinderTest, DamageCoversEveryChangeOnceInFewRectanglesKeptApart) {
  const PixelRect ring{58, 757, 83, 83};
  const PixelRect score{244, 20, 30, 30};
  const PixelRect powerBar{214, 797, 40, 15};
  const std::vector<Case> cases = {
      {"one change", {ring}, ring.area()},
      {"two overlapping changes", {{10, 10, 40, 40}, {30, 30, 40, 40}}, 60 * 60},
      // Two lines of aim dots (the old aim and the new) and the ring: far more than kMaxRects.
      {"aim dots", Joined(Joined(Dots(243, 9, -18), Dots(261, 9, 0)), {ring}), 50'000},
      // A pop in the middle, the score at the top, the power bar and the ring at the bottom.
      {"a pop and the bars",
       Joined(Burst(200, 300, 150), {score, {358, 54, 54, 33}, powerBar, ring}), 40'000},
      {"a hundred far-apart changes", Joined(Burst(0, 0, 50), Burst(420, 850, 50)), 60'000},
      // More far-apart changes than are paired one by one: joined by a growing slack first,
      // within the box around them.
      {"eighty specks far apart", Specks(8, 10, 60), (7 * 60 + 4) * (9 * 60 + 4)},
      {"most of the screen", {{0, 0, 540, 400}, {0, 500, 540, 400}}, kScreen.area()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PixelRect> damage = DamageOf(c.changed);
    ASSERT_FALSE(damage.empty());
    EXPECT_LE(damage.size(), static_cast<size_t>(DamageFinder::kMaxRects));
    EXPECT_LE(Area(damage), c.mostPixels);
    if (c.mostPixels == kScreen.area()) {
      EXPECT_EQ(damage, std::vector<PixelRect>{kScreen});
    }
    for (size_t a = 0; a < damage.size(); ++a) {
      for (size_t b = a + 1; b < damage.size(); ++b)
        EXPECT_FALSE(damage[a].Intersects(damage[b])) << a << " and " << b << " overlap";
    }
    // Every pixel of every change lies in a damaged rectangle.
    for (const PixelRect& change : c.changed) {
      for (int y = change.y; y < change.bottom(); ++y) {
        for (int x = change.x; x < change.right(); ++x) {
          bool covered = false;
          for (const PixelRect& rect : damage) covered = covered || rect.Intersects({x, y, 1, 1});
          ASSERT_TRUE(covered) << "pixel " << x << "," << y << " of a change is not redrawn";
        }
      }
    }
  }
}

// Near changes that a rectangle holding both would redraw few more pixels for are drawn as one;
// near ones whose union would add many pixels (two pieces on a slant) stay apart.
TEST(DamageFinderTest, NearChangesAreJoinedOnlyWhereTheUnionAddsFewPixels) {
  EXPECT_EQ(DamageOf({{100, 100, 40, 40}, {150, 100, 40, 40}}),
            (std::vector<PixelRect>{{100, 100, 90, 40}}));
  EXPECT_EQ(DamageOf({{100, 100, 40, 40}, {150, 150, 40, 40}}).size(), 2u);
  EXPECT_EQ(DamageOf({{100, 100, 40, 40}, {300, 100, 40, 40}}).size(), 2u);
  // Near is at most 16 pixels apart, on every side.
  EXPECT_EQ(DamageOf({{100, 100, 40, 40}, {157, 100, 40, 40}}).size(), 2u);
  EXPECT_EQ(DamageOf({{100, 100, 40, 40}, {100, 157, 40, 40}}).size(), 2u);
  EXPECT_EQ(DamageOf({{100, 100, 40, 40}, {100, 155, 40, 40}}).size(), 1u);
  // A union that adds as many pixels as a rectangle costs (1024) still joins them.
  EXPECT_EQ(DamageOf({{100, 100, 40, 128}, {148, 100, 40, 128}}).size(), 1u);
  // As many far-apart changes as rectangles are kept stay apart.
  std::vector<PixelRect> grid;
  for (int i = 0; i < DamageFinder::kMaxRects; ++i)
    grid.push_back({20 + 130 * (i % 4), 20 + 300 * (i / 4), 30, 30});
  EXPECT_EQ(DamageOf(grid).size(), static_cast<size_t>(DamageFinder::kMaxRects));
}

// Two overlapping calls drawn in the other order change the pixels where they overlap, though
// each is drawn the same as before.
TEST(DamageFinderTest, CallsDrawnInAnotherOrderAreDamaged) {
  const DrawCommand back = FillCommand(kScreen, 0.1f, 1.0f);
  const DrawCommand a = FillCommand({100, 100, 40, 40}, 0.3f, 0.5f);
  const DrawCommand b = FillCommand({120, 120, 40, 40}, 0.7f, 0.5f);
  DamageFinder finder;
  const std::vector<PixelRect> damage = finder.Find({back, a, b}, {back, b, a}, kScreen);
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0].ClippedTo(a.bounds), a.bounds);
}
}  // namespace

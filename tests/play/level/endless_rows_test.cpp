#include "play/level/endless_rows.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/base/random.h"

TEST(EndlessRows, FifteenRowsOfElevenColoursWithOddRowsEndingInZero) {
  for (uint32_t seed : {1u, 7u, 99u, 2024u}) {
    Random::Seed(seed);
    const auto rows = EndlessRows::Make();
    ASSERT_EQ(rows.size(), 15u);
    for (size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(rows[r].size(), 11u) << "row " << r;
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const char16_t ch = rows[r][c];
        if (r % 2 == 1 && c == 10) {
          EXPECT_EQ(ch, '0') << "row " << r;
        } else {
          EXPECT_TRUE(ch >= u'1' && ch <= u'5') << "row " << r << " column " << c;
        }
      }
    }
  }
}

// The first cell keeps its seed '1' with 0.6 + 0.4 / 5 = 0.68, and is each other colour with 0.08.
// Over 10,000 boards the standard error is sqrt(0.68 × 0.32 / 10000) ≈ 0.0047; the tolerance of
// ±0.015 (about 3 standard errors) holds for any seed yet catches a wrong keep chance (0.7 gives
// 0.76, 0.5 gives 0.6) or a colour range that is off by one.
TEST(EndlessRows, FirstCellIsOneAboutSixtyEightPercentOfTheTime) {
  Random::Seed(5);
  constexpr int kBoards = 10000;
  std::map<char16_t, int> firstCells;
  for (int i = 0; i < kBoards; ++i) ++firstCells[EndlessRows::Make()[0][0]];
  EXPECT_NEAR(firstCells[u'1'] / double(kBoards), 0.68, 0.015);
  for (char16_t other : {u'2', u'3', u'4', u'5'}) {
    EXPECT_NEAR(firstCells[other] / double(kBoards), 0.08, 0.015) << char(other);
  }
  EXPECT_EQ(firstCells.size(), 5u);
}

// A cell repeats its seed (the cell to its left, or column 0 of the row above) with 0.68.
TEST(EndlessRows, CellsRepeatTheirSeedAboutSixtyEightPercentOfTheTime) {
  Random::Seed(11);
  int repeats = 0;
  int cells = 0;
  for (int i = 0; i < 1000; ++i) {
    const auto rows = EndlessRows::Make();
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < 10; ++c) {
        const char16_t seed = c > 0 ? rows[r][c - 1] : (r > 0 ? rows[r - 1][0] : u'1');
        repeats += rows[r][c] == seed;
        ++cells;
      }
    }
  }
  EXPECT_NEAR(repeats / double(cells), 0.68, 0.01);
}

/*
 * Fills a fixed-size grid with random digit characters, each cell either repeating the one before
 * it or drawing a new digit.
 */
#include "level/endless_rows.h"

#include "platform/random.h"

char EndlessRows::RandomChar(char seed) {
  if (Random::Range(0, 10) > 3) return seed;
  return static_cast<char>('1' + Random::Range(0, 5));
}

std::vector<std::string> EndlessRows::Make() {
  std::vector<std::string> rows;
  rows.reserve(kRowCount);
  char columnZeroSeed = '1';
  for (int r = 0; r < kRowCount; ++r) {
    std::string row;
    row.reserve(kColumnCount);
    char seed = columnZeroSeed;
    for (int c = 0; c < kColumnCount; ++c) {
      seed = RandomChar(seed);
      row.push_back(seed);
    }
    // Every second row, from the second on, ends in '0' whatever was drawn there.
    if (r % 2 == 1) row.back() = '0';
    // The next row starts from this row's first cell, so repeats also run down the first column.
    columnZeroSeed = row.front();
    rows.push_back(std::move(row));
  }
  return rows;
}

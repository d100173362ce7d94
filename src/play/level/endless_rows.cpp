#include "play/level/endless_rows.h"

#include "platform/base/random.h"

char16_t EndlessRows::RandomChar(char16_t seed) {
  // A redraw may land on the seed's own colour, so a '1' to '5' seed repeats about 68 times in
  // 100.
  if (Random::Range(0, 10) > 3) return seed;
  return static_cast<char16_t>(u'1' + Random::Range(0, 5));
}

std::vector<std::u16string> EndlessRows::Make() {
  std::vector<std::u16string> rows;
  rows.reserve(kRowCount);
  char16_t columnZeroSeed = u'1';
  for (int r = 0; r < kRowCount; ++r) {
    std::u16string row;
    row.reserve(kColumnCount);
    char16_t seed = columnZeroSeed;
    for (int c = 0; c < kColumnCount; ++c) {
      seed = RandomChar(seed);
      row.push_back(seed);
    }
    // Done after the row is built, so the '0' never seeds another cell.
    if (r % 2 == 1) row.back() = u'0';
    columnZeroSeed = row.front();
    rows.push_back(std::move(row));
  }
  return rows;
}

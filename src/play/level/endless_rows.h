#pragma once
// The random starting board of endless mode: 15 rows of level-file ball characters, built in runs
// so neighbouring cells often share a colour.

#include <string>
#include <vector>

class EndlessRows {
 public:
  static constexpr int kRowCount = 15;
  static constexpr int kColumnCount = 11;

  // Keeps `seed` six times in ten; otherwise one of the five colours '1' to '5' at equal chance.
  static char16_t RandomChar(char16_t seed);
  // Row 0 first. A cell's seed is the cell made to its left; column 0 takes the column-0 cell of
  // the row above ('1' in row 0). Odd rows end in '0': that cell does not exist on them.
  static std::vector<std::u16string> Make();
};

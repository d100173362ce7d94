#pragma once
// The board as the level controller sees it: built once from the level's rows, and asked whether
// any ball is left. The play scene's board controller stands behind it; tests can put a small
// board of their own in its place.

#include <string>
#include <vector>

class LevelBoard {
 public:
  virtual ~LevelBoard() = default;
  // Builds every cell from the rows, row 0 first.
  virtual void CreateTable(const std::vector<std::u16string>& rows) = 0;
  // No ball is left on the board.
  virtual bool IsEmpty() const = 0;
};

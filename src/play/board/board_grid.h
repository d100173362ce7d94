#pragma once
// The board's grid as the balls and effects see it: the cells, the balls on the board, the lists
// a match and a drop check fill, the shot in flight and the countdowns a landing or a clear sets.
// The board controller holds it and runs the board; this face only reads and marks the grid.

#include <vector>

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"

class Ball;
class BulletBall;
class SceneObject;

class BoardGrid {
 public:
  // Columns of an even row; odd rows have one cell fewer.
  static constexpr int kColumns = 11;
  // Where the shot's centre meets a side wall and bounces; the aim dots mirror there too, so
  // they lie on the path the shot takes and never beyond the wall.
  static constexpr float kWallLine = 2.7852f;

  // The play scene's grid, or nullptr when no board is up.
  static BoardGrid* current();

  // listAllBalls[row][column]; odd rows hold an empty handle at column 10.
  std::vector<std::vector<Handle<Ball>>> listAllBalls;
  std::vector<Handle<Ball>> listEnabledBalls;
  std::vector<Handle<Ball>> listMatchingBalls;
  std::vector<Handle<Ball>> listNoDropBalls;
  Handle<SceneObject> Board;
  Handle<BulletBall> currentBulletBall;
  float clearAllMatchedTimer = 0;
  float moveBoardTimer = 0;
  int combo = 0;
  bool isTestDrop = false;
  bool endGame = false;

  virtual int power() const = 0;
  virtual void power(int value) = 0;
  virtual int GetMaxY() const = 0;
  // The cell at (row, column), or nullptr outside the board or where a row has no cell.
  virtual Ball* CellAt(int row, int column) const = 0;
  virtual bool CheckHaveColorInBoard(BallSpriteType kind) const = 0;

  // Board lists keep each ball once.
  static bool Contains(const std::vector<Handle<Ball>>& list, const Ball* ball);
  static void Remove(std::vector<Handle<Ball>>& list, const Ball* ball);

 protected:
  ~BoardGrid() = default;
};

// Endless mode on the board: the board creeps down every frame, the row that leaves the bottom of
// the grid comes back as a new random row at the top, the game ends when the deepest ball sinks
// below the loss line, and a dragon carrying a ball is sent up from the jars.
#include <algorithm>

#include "platform/core/scene_object.h"
#include "play/balls/ball.h"
#include "play/board/endless_kinds.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"

namespace {
constexpr float kFastScrollStep = 0.02f;   // per frame, while the deepest ball is above its rest
constexpr float kSlowScrollStep = 0.001f;  // per frame, once for each tier
constexpr int kRowsPerSpeedTier = 40;
constexpr float kRecycleRowPitch = 0.45f;
// Only the new top row and the row under it change neighbours when a row is recycled.
constexpr int kRowsMeetingRecycledRow = 2;
}  // namespace

void GameplayControl::MoveBoardEndlessMode() {
  if (!Board) return;
  if (!scrollReferenceSet_) {
    currentBoardY = Board->transform().position().y;
    scrollReferenceSet_ = true;
  }
  float step = EndlessScrollStep();
  if (const Ball* deepest = GetMaxYBall()) {
    if (PassedLossLine(*deepest)) {
      endGame = true;
      if (LevelControl::instance) LevelControl::instance->Lose();
      return;
    }
    if (deepest->worldPosition().y > maxYPos) step = kFastScrollStep;
  }
  PlaceBoard(Board->transform().position() - Vec3{0, step, 0});
  while (Board->transform().position().y <= currentBoardY - kRecycleRowPitch) RecycleBottomRow();
}

// The slow creep, one step faster for every 40 rows scrolled in.
float GameplayControl::EndlessScrollStep() const {
  return kSlowScrollStep * static_cast<float>(EndlessModeUpdateBoardCount / kRowsPerSpeedTier) +
         kSlowScrollStep;
}

bool GameplayControl::PassedLossLine(const Ball& deepest) const {
  return lastPosEndlessMode &&
         deepest.worldPosition().y < lastPosEndlessMode->transform().position().y;
}

// The last row's cells become the new row 0, one row pitch above the old top row, each with a
// new random kind; every other cell moves one row down the grid. No cell is made or destroyed.
void GameplayControl::RecycleBottomRow() {
  currentBoardY -= kRecycleRowPitch;
  ++EndlessModeUpdateBoardCount;
  if (listAllBalls.empty()) return;
  const int rowCount = static_cast<int>(listAllBalls.size());
  const Vec3 raise{0, static_cast<float>(rowCount) * kRecycleRowPitch, 0};
  for (const auto& cells : listAllBalls) {
    for (const Handle<Ball>& cell : cells) {
      if (!cell) continue;
      Ball& ball = *cell;
      if (++ball.y < rowCount) continue;
      ball.y = 0;
      ball.transform().localPosition(ball.boardPosition() + raise);
      ball.type(endless_kinds::RandomRowKind());
      if (!Contains(listEnabledBalls, &ball)) listEnabledBalls.push_back(cell);
    }
  }
  std::rotate(listAllBalls.rbegin(), listAllBalls.rbegin() + 1, listAllBalls.rend());
  const int rows = std::min(rowCount, kRowsMeetingRecycledRow);
  for (int row = 0; row < rows; ++row) {
    for (const Handle<Ball>& cell : listAllBalls[static_cast<size_t>(row)]) {
      if (cell && cell->y < kRowsMeetingRecycledRow) cell->GetSatelliteBalls();
    }
  }
}

void GameplayControl::CreateEndlessDragon() {
  if (endlessDragonPrefap && jarGroup)
    endlessDragonPrefap.Instantiate(jarGroup->transform().position());
}

/*
 * Each frame decides once whether row 0 is out of sight, then switches every marker to match its
 * own column's cell. Markers beyond the row's end, or over empty cells, are hidden.
 */
#include "play/effects/top_row_echo.h"

#include "platform/core/scene_object.h"
#include "play/balls/ball.h"
#include "play/board/board_grid.h"
#include "play/level/level_rules.h"

namespace {
// Row 0's centres lie this far under the board's origin.
constexpr float kRowZeroBelowBoard = 0.3f;

void Show(SceneObject& marker, bool shown) {
  if (marker.activeSelf() != shown) marker.SetActive(shown);
}
}  // namespace

bool TopRowEcho::RowZeroHidden() const {
  const BoardGrid* gc = BoardGrid::current();
  const LevelRules* lc = LevelRules::current();
  if (!gc || !gc->Board || !lc || lc->missionId != LevelRules::kMissionClearTop) return false;
  // With hiddenAboveY at 5, a board at 5.4 puts row 0 at 5.1, which counts as hidden.
  return gc->Board->transform().position().y - kRowZeroBelowBoard > hiddenAboveY;
}

void TopRowEcho::Update() {
  const bool hidden = RowZeroHidden();
  const BoardGrid* gc = BoardGrid::current();
  for (size_t column = 0; column < markers.size(); ++column) {
    SceneObject* marker = markers[column].get();
    if (!marker) continue;
    bool starLeft = false;
    // Testing hidden first matters: it is true only when the board exists, so gc is not null past
    // it.
    if (hidden && !gc->listAllBalls.empty() && column < gc->listAllBalls[0].size()) {
      const Ball* cell = gc->listAllBalls[0][column].get();
      starLeft = cell && cell->hasStarMarker();
    }
    Show(*marker, starLeft);
  }
}

#pragma once
// The random kinds of endless mode: the cells of a row that scrolls in at the top, and the ball a
// dragon carries. Neither ever makes a protected kind (birds and animals) or lightning.

#include "game_data/ball_kind.h"

namespace endless_kinds {

// A colour b_1 to b_4 in 93 of 100 cells; otherwise one of the fourteen other unprotected kinds
// from b_6 to b_n, each in 1 of 200 cells.
BallSpriteType RandomRowKind();
// A colour b_1 to b_4 in 2 of 100 dragons; otherwise a kind from b_6 to b_n, where a protected
// draw becomes b_c, b_d or b_d1.
BallSpriteType RandomDragonKind();

}  // namespace endless_kinds

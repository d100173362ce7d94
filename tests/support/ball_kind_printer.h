#pragma once
// Test failures name ball kinds as the catalogue does ("b_1", "b_power") instead of their bytes.

#include <ostream>

#include "game_data/ball_sprite_define.h"

inline void PrintTo(BallSpriteDefine::BallSpriteType kind, std::ostream* os) {
  *os << BallSpriteDefine::TypeName(kind);
}

#pragma once
// The three boosters: the ball kind each loads into the shot, its count in the save record and
// its price in the booster shop.

#include <array>
#include <cstdint>

#include "game_data/ball_sprite_define.h"
#include "game_data/data_save_module.h"

struct BoosterKind {
  BallSpriteType type;
  int32_t DataSaveModule::*count;
  int price;
};

// In the shop's order: electric (lightning), bomb, colour.
inline constexpr std::array<BoosterKind, 3> kBoosterKinds{{
    {BallSpriteType::b_p, &DataSaveModule::numItemElectric, 150},
    {BallSpriteType::b_n, &DataSaveModule::numItemBomb, 150},
    {BallSpriteType::b_e, &DataSaveModule::numItemColor, 100},
}};

// The booster of a ball kind, or nullptr for a kind that is no booster.
inline const BoosterKind* FindBoosterKind(BallSpriteType type) {
  for (const BoosterKind& kind : kBoosterKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

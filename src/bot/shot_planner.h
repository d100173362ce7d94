#pragma once
// Chooses the bot's shot the way a careful player would: it tries many aims along the path the
// ball really takes (straight, or off one side wall), finds the first ball each would touch, lands
// it by the game's own landing rule, and rates what would follow from what is on the screen: the
// group it would clear, the balls that would then fall, and what the level's mission counts
// (top-row cells in "clear the top", birds and dragons that fall).

#include <optional>
#include <vector>

#include "game_data/ball_sprite_define.h"
#include "platform/base/math.h"

class Ball;

class ShotPlanner {
 public:
  struct Plan {
    Vec3 pointer;  // where to press and release, inside the aiming band
    Ball* landing = nullptr;
    int cleared = 0;       // balls of the landing group (0 when no group of three forms)
    int dropped = 0;       // balls that would fall after the clear
    int value = 0;         // how good the shot looks
    float angle = 0;       // the aim, in radians from the right
    bool offWall = false;  // the shot bounces off a side wall before it lands
  };

  // The best shot for a shot ball of `kind` on the board as it is now, if any aim reaches a cell.
  static std::optional<Plan> Best(BallSpriteType kind);
  // Every cell a shot of `kind` can reach, once each by its best aim, the best shot first.
  static std::vector<Plan> Ranked(BallSpriteType kind);

  // Where a shot fired along `direction` would land, by the path and the landing rule (nullptr if
  // it would be swallowed, discarded or needs more than one bounce).
  static Ball* LandingOf(Vec2 direction);

  // The pointer point for `direction` inside the aiming band and on the screen, if there is one.
  static std::optional<Vec3> PointerFor(Vec2 direction);

 private:
  struct Path {
    Ball* landing = nullptr;
    bool offWall = false;
  };
  static Path Trace(Vec2 direction);
  static int Rate(BallSpriteType kind, Ball& landing, int& cleared, int& dropped);
};

#pragma once
// How a bot player chooses and aims its shot. The expert takes the planner's best shot, aimed dead
// on, and swaps whenever the next ball has clearly the better one. The casual player aims with a
// person's spread (a few degrees, wider on a bank shot off a wall, which people judge worse),
// sometimes settles for the second or third best shot, and looks at the next ball only now and
// then. Both shoot through the same pointer input; a seed makes a casual game repeat exactly.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bot/shot_planner.h"

class PlayerModel {
 public:
  struct Habits {
    float aimSpreadDegrees = 0;   // standard deviation of the aim on a straight shot
    float wallSpreadDegrees = 0;  // the same off a wall
    float secondBestChance = 0;   // how often the second best shot is taken
    float thirdBestChance = 0;    // how often the third best
    float swapLookChance = 1;     // how often the next ball is looked at before a shot
    int swapGain = 150;           // how much better the next ball's shot must look to swap
  };

  static PlayerModel Expert();
  static PlayerModel Casual(uint32_t seed);
  // "expert" or "casual"; nothing for another name.
  static std::optional<PlayerModel> Named(const std::string& name, uint32_t seed);
  static constexpr const char* kNames = "expert|casual";  // for usage texts

  PlayerModel(std::string name, Habits habits, uint32_t seed)
      : name_(std::move(name)), habits_(habits), random_(seed) {}

  const std::string& name() const { return name_; }
  const Habits& habits() const { return habits_; }

  // The shot taken out of `ranked` (best first); nullptr when there is none.
  const ShotPlanner::Plan* Choose(const std::vector<ShotPlanner::Plan>& ranked);
  // Where the finger lets go for `plan`: its aim turned by the player's spread (the planned
  // pointer when the turned aim leaves the aiming band).
  Vec3 PointerFor(const ShotPlanner::Plan& plan);
  // Whether the next ball is worth a swap: looked at at all, and clearly better than the ball in
  // hand (`now` is empty when the ball in hand reaches nothing).
  bool Swaps(std::optional<int> now, int next);

 private:
  bool Chance(float p);
  std::string name_;
  Habits habits_;
  std::mt19937 random_;
};

#pragma once
// Plays one shipped level to its decision with the pointer-input bot, headless, on a fixed seed,
// as one of the bot's player models.

#include <cstdint>
#include <string>
#include <vector>

class Engine;

struct LevelRun {
  int level = 0;
  uint32_t seed = 0;
  std::string player;  // the bot's player model
  int mission = 0;
  bool won = false;
  bool decided = false;
  int shotsFired = 0;
  int shotsGiven = 0;  // the level's shots (0 on the clock)
  int timerGiven = 0;  // the level's seconds (on the clock only)
  double seconds = 0;  // game time from the first frame to the decision
  int score = 0;       // once the result is settled, bonus shots included
  int stars = 0;
  int maxScore = 0;
};

// The levels of the loaded level file, in order.
std::vector<int> ShippedLevels();

// Plays `level` on `seed` as `player` ("expert" or "casual"; the casual player's hand is seeded
// by `seed` too); `shotLimit` caps the bot's shots (levels on the clock give 999).
LevelRun PlayLevel(Engine& engine, int level, uint32_t seed, int shotLimit,
                   const std::string& player);

#pragma once
// Every scene of the game, registered by name.

#include <optional>
#include <string>

namespace scenes {
// What the player asked for on the command line.
struct StartOptions {
  std::optional<int> level;  // a classic level, started on the play scene
  bool endless = false;
  bool bot = false;  // the demo bot plays (a level of play, level 1 unless one is given)
};

// Registers every scene with the scene registry.
void RegisterAll();
// Applies the start options (level, mode) to the game state before the first scene loads.
void Prepare(const StartOptions& options);
// The scene the game starts on for these options.
std::string StartScene(const StartOptions& options);
}  // namespace scenes

#pragma once
// A player made of pointer input: it waits until the shot ball is ready and the board stands
// still, chooses its shot with the shot planner (the real path with at most one wall bounce, the
// game's landing rule, and what the clear, the drop and the mission would bring), swaps with the
// next ball when that one has the better shot, and presses, holds and releases over its aim in
// screen pixels. It plays whatever level the running play
// scene holds, so every shipped level can be checked with it, and the game's demo mode (`--bot`)
// plays with it in a window or headless.

#include <functional>
#include <optional>

#include "game_data/ball_sprite_define.h"
#include "platform/base/math.h"

class Ball;

class LevelBot {
 public:
  // `step` runs one frame of the game; `running` (if given) turns false once the run is over
  // (the window closed or the frame budget spent), and the bot then stops at once.
  explicit LevelBot(std::function<void()> step, std::function<bool()> running = nullptr)
      : step_(std::move(step)), running_(std::move(running)) {}

  // True once the shot ball is in hand and nothing on the board is still moving or pending (a
  // win/lose check included).
  static bool Ready();
  // True once the level's result is on the screen (for now: once the level is decided).
  static bool ResultShown();
  // Steps until Ready(); false if that takes more than `maxFrames`.
  bool WaitUntilReady(int maxFrames);

  struct Aim {
    Vec3 point;     // where the pointer goes (inside the aiming band)
    int value = 0;  // how good the shot looks
  };
  // The best shot for a ball of `kind` on the board as it is now, if any ball can be reached.
  static std::optional<Aim> BestAim(BallSpriteType kind);

  // Presses at a world point, holds it for a frame, releases there.
  void Tap(Vec3 world);

  struct Outcome {
    int shotsFired = 0;
    int swaps = 0;
    bool decided = false;  // the level controller decided the level
  };
  // Shoots until the level is decided, no shot is left or `maxShots` were fired.
  Outcome Play(int maxShots, int maxFramesPerShot = 1200);

 private:
  // Swaps when the next ball has clearly the better shot; true if it did.
  bool SwapIfBetter(int maxFrames);
  bool Running() const { return !running_ || running_(); }
  std::function<void()> step_;
  std::function<bool()> running_;
};

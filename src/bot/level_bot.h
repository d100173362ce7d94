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
#include <string>

#include "game_data/ball_sprite_define.h"
#include "platform/base/math.h"

class Ball;
class SceneObject;

class LevelBot {
 public:
  // `step` runs one frame of the game; `running` (if given) turns false once the run is over
  // (the window closed or the frame budget spent), and the bot then stops at once.
  explicit LevelBot(std::function<void()> step, std::function<bool()> running = nullptr)
      : step_(std::move(step)), running_(std::move(running)) {}

  // True once the game runs, the shot ball is in hand and nothing on the board is still moving or
  // pending (a win/lose check included).
  static bool Ready();
  // True once the result popup shows the level's result (and has stored it).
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
  // The same at a screen point (pixels).
  void TapScreen(Vec2 screen);
  // Taps the middle of the active interface widget of this name (searched under `within`, or in
  // the whole scene); false when there is none.
  bool Press(const std::string& name, const SceneObject* within = nullptr);

  struct Outcome {
    int shotsFired = 0;
    int swaps = 0;
    bool decided = false;  // the level controller decided the level
  };
  // Shoots until the level is decided, no shot is left or `maxShots` were fired.
  Outcome Play(int maxShots, int maxFramesPerShot = 1200);
  // The demo's way to the result: declines the extra-shots offer if it is open (a demo never
  // spends the player's coins) and the rate popup, and steps until the result popup is filled,
  // at most `maxFrames`.
  bool PlayOutResult(int maxFrames);

 private:
  // Presses the way out of the extra-shots offer or the rate popup; false when neither is open.
  bool DeclineOpenOffer();
  // Swaps when the next ball has clearly the better shot; true if it did.
  bool SwapIfBetter(int maxFrames);
  bool Running() const { return !running_ || running_(); }
  std::function<void()> step_;
  std::function<bool()> running_;
};

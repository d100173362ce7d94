#pragma once
// Frame timing, set by the engine loop once per frame and read by game code.

#include <cstdint>

class Time {
 public:
  // Seconds of game time in this frame: the real frame time times the time scale.
  static float deltaTime() { return deltaTime_; }
  // Seconds of real time in this frame, whatever the time scale.
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  // The fixed physics step.
  static constexpr float fixedDeltaTime() { return 0.02f; }
  // Game seconds since the engine started; stands still while the time scale is 0.
  static double time() { return time_; }
  // Real seconds since the engine started.
  static double unscaledTime() { return unscaledTime_; }
  // 1 runs the game normally, 0 pauses it (game-time waits and physics stop; frame waits pass).
  static float timeScale() { return timeScale_; }
  static void timeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Steps run so far (the game steps at a steady rate; per-frame rules are per step).
  static int64_t frameCount() { return frameCount_; }
  // Frames drawn so far (at the display's rate, apart from the steps).
  static int64_t drawnFrameCount() { return drawnFrameCount_; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void targetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Small tolerance for "has this much time passed": frame times summed in floating point fall a
  // hair short of round numbers (30 frames of 1/60 s are not exactly 0.5 s).
  static constexpr double kEpsilon = 1e-4;

 private:
  friend class Engine;
  friend class TimeTestAccess;
  static void Reset();
  static void BeginFrame(float realDelta);
  static void FrameDrawn() { ++drawnFrameCount_; }

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int64_t frameCount_ = 0;
  static inline int64_t drawnFrameCount_ = 0;
  static inline int targetFrameRate_ = 60;
};

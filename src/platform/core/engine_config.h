#pragma once
// How the engine runs: headless (tests, benchmarks, scripted runs) or in a window.

#include <cstdint>
#include <string>

struct EngineConfig {
  bool headless = true;
  int windowWidth = 540;
  int windowHeight = 960;
  uint32_t seed = 0;
  std::string dataDir;   // empty: the platform's per-user folder
  std::string assetDir;  // empty: the build's asset folder
  // "software" or "accelerated" forces the window's renderer; empty: chosen by what the machine
  // has (the environment variable HEXPOP_RENDERER forces it too).
  std::string renderer;
  // The window records every frame, also those its change tracking would skip, and logs an error
  // for each that changed without a bump of the drawing revision (a check for tests and the
  // monkey; it costs what the tracking saves).
  bool verifyDrawing = false;
};

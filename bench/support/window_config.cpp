/*
 * Prepares the environment and configuration for a windowed engine that needs no display.
 */
#include "support/window_config.h"

#include <cstdlib>

#include "support/bench_folder.h"

EngineConfig BenchWindowConfig(int width, int height) {
  // SDL reads these when it initializes, so this must run before the engine starts; the 1
  // overrides values already set.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EngineConfig config;
  config.headless = false;
  config.windowWidth = width;
  config.windowHeight = height;
  config.dataDir = BenchFolder("data").string();
  return config;
}

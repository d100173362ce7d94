#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/frame_clock.h"
#include "app/frame_log.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/run_summary.h"
#include "platform/core/scene_registry.h"
#include "platform/device/screenshot.h"
#include "platform/device/window_frames.h"
#include "scenes/scenes.h"

namespace {
EngineConfig MakeConfig(const CommandLine& options) {
  EngineConfig config;
  config.headless = options.headless;
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.seed = options.seedGiven
                    ? options.seed
                    : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  config.dataDir = options.dataDir;
  config.assetDir = options.assetDir;
  config.renderer = options.renderer;
  return config;
}

scenes::StartOptions MakeStartOptions(const CommandLine& options) {
  return {options.level, options.endless};
}

std::string StartScene(const CommandLine& options) {
  const std::string fallback = scenes::StartScene(MakeStartOptions(options));
  if (options.scene.empty()) return fallback;
  if (SceneRegistry::Has(options.scene)) return options.scene;
  debug::LogError("scene not registered: " + options.scene);
  return fallback;
}

// When the first frame reached the window, on the wall clock (for start-up measurements).
void NoteFirstFrameShown() {
  using namespace std::chrono;
  const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  RunSummary::Set("first_frame_unix_ms", std::to_string(now / 1000) + "." +
                                             std::to_string(1000 + now % 1000).substr(1));
}

void NoteWindowFrames() {
  if (const std::optional<WindowFrames> counts = CountWindowFrames()) {
    RunSummary::Set("frames_drawn", std::to_string(counts->drawn));
    RunSummary::Set("frames_skipped", std::to_string(counts->skipped));
  }
}

void PrintResult(Engine& engine, int64_t frames) {
  std::string line = "result: scene=" + engine.world().sceneName() +
                     " frames=" + std::to_string(frames);
  for (const auto& [key, value] : RunSummary::entries()) line += " " + key + "=" + value;
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int RunGame(const CommandLine& options) {
  RunSummary::Clear();
  Engine engine(MakeConfig(options));
  scenes::RegisterAll();
  scenes::Prepare(MakeStartOptions(options));
  engine.world().LoadSceneNow(StartScene(options));

  FrameClock clock;
  FrameLog frameLog(options.frameLog);
  int64_t frames = 0;
  while (!engine.quitRequested() && (!options.frames || frames < *options.frames)) {
    const float interval = options.headless ? options.dt : clock.Next(true, options.fpsCap);
    const auto workStart = std::chrono::steady_clock::now();
    engine.Step(interval);
    const auto work = std::chrono::steady_clock::now() - workStart;
    frameLog.Add(interval, std::chrono::duration<double>(work).count());
    if (++frames == 1 && !options.headless) NoteFirstFrameShown();
  }
  NoteWindowFrames();
  frameLog.Write();
  if (!options.screenshot.empty()) SaveScreenshot(options.screenshot);
  PrintResult(engine, frames);
  return 0;
}

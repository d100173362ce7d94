#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/run_summary.h"
#include "platform/scene_registry.h"
#include "platform/screenshot.h"
#include "platform/time.h"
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

void PrintResult(Engine& engine, int64_t frames) {
  std::string line = "result: scene=" + engine.world().sceneName() +
                     " frames=" + std::to_string(frames);
  for (const auto& [key, value] : RunSummary::entries()) line += " " + key + "=" + value;
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Real time between frames, paced to the target frame rate when running in a window.
class FrameClock {
 public:
  float Next(bool paced) {
    using namespace std::chrono;
    if (paced && Time::targetFrameRate() > 0) {
      const auto period = duration<double>(1.0 / Time::targetFrameRate());
      std::this_thread::sleep_until(last_ + duration_cast<steady_clock::duration>(period));
    }
    const auto now = steady_clock::now();
    const float dt = duration<float>(now - last_).count();
    last_ = now;
    return dt;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
}  // namespace

int RunGame(const CommandLine& options) {
  RunSummary::Clear();
  Engine engine(MakeConfig(options));
  scenes::RegisterAll();
  scenes::Prepare(MakeStartOptions(options));
  engine.world().LoadSceneNow(StartScene(options));

  FrameClock clock;
  int64_t frames = 0;
  while (!engine.quitRequested() && (!options.frames || frames < *options.frames)) {
    engine.Step(options.headless ? options.dt : clock.Next(true));
    ++frames;
  }
  if (!options.screenshot.empty()) SaveScreenshot(options.screenshot);
  PrintResult(engine, frames);
  return 0;
}

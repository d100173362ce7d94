#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/frame_clock.h"
#include "app/frame_log.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/run_summary.h"
#include "platform/core/scene_registry.h"
#include "platform/device/screenshot.h"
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

// One run of the game: the engine with its scenes, advanced a frame at a time by the frame loop.
class GameRun {
 public:
  explicit GameRun(const CommandLine& options)
      : options_(options), engine_(MakeConfig(options)), frameLog_(options.frameLog) {
    scenes::RegisterAll();
    scenes::Prepare(MakeStartOptions(options));
    engine_.world().LoadSceneNow(StartScene(options));
  }

  // Runs one frame; false once the game quit or its frame budget is spent.
  bool Frame() {
    if (engine_.quitRequested() || (options_.frames && frames_ >= *options_.frames)) return false;
    const bool paced = !frame_loop::hostPacesFrames();
    const float interval = options_.headless ? options_.dt : clock_.Next(paced, options_.fpsCap);
    const auto workStart = std::chrono::steady_clock::now();
    engine_.Step(interval);
    const auto work = std::chrono::steady_clock::now() - workStart;
    frameLog_.Add(interval, std::chrono::duration<double>(work).count());
    ++frames_;
    return true;
  }

  void Finish() {
    frameLog_.Write();
    if (!options_.screenshot.empty()) SaveScreenshot(options_.screenshot);
    PrintResult(engine_, frames_);
  }

 private:
  const CommandLine options_;
  Engine engine_;
  FrameClock clock_;
  FrameLog frameLog_;
  int64_t frames_ = 0;
};

}  // namespace

int RunGame(const CommandLine& options) {
  RunSummary::Clear();
  auto run = std::make_shared<GameRun>(options);
  frame_loop::Run([run] { return run->Frame(); }, [run] { run->Finish(); });
  return 0;
}

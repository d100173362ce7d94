#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/frame_clock.h"
#include "app/frame_log.h"
#include "bot/level_bot.h"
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

// Runs the frames of one game: paced by the clock in a window, back to back headless.
class GameLoop {
 public:
  GameLoop(Engine& engine, const CommandLine& options)
      : engine_(engine), options_(options), frameLog_(options.frameLog) {}

  bool Running() const {
    return !stopped_ && !engine_.quitRequested() && (!options_.frames || frames_ < *options_.frames);
  }
  void Frame() {
    // Where the host paces frames (a browser), sleeping would only stall the page.
    const bool paced = !frame_loop::hostPacesFrames();
    const float interval = options_.headless ? options_.dt : clock_.Next(paced, options_.fpsCap);
    const auto workStart = std::chrono::steady_clock::now();
    engine_.Step(interval);
    const auto work = std::chrono::steady_clock::now() - workStart;
    frameLog_.Add(interval, std::chrono::duration<double>(work).count());
    ++frames_;
  }
  void Stop() { stopped_ = true; }
  int64_t frames() const { return frames_; }
  const FrameLog& frameLog() const { return frameLog_; }

 private:
  Engine& engine_;
  const CommandLine options_;
  FrameClock clock_;
  FrameLog frameLog_;
  int64_t frames_ = 0;
  bool stopped_ = false;
};

constexpr int kBotShotLimit = 1000;
constexpr int kFramesToShowTheResult = 60 * 60;

// The demo mode: the bot plays the level through pointer input until it is decided. Headless,
// the run ends once the result is shown; in a window the game goes on for the player.
void PlayAsBot(GameLoop& loop, bool headless) {
  LevelBot bot([&loop] { loop.Frame(); }, [&loop] { return loop.Running(); });
  bot.Play(kBotShotLimit);
  if (!headless) return;
  for (int i = 0; i < kFramesToShowTheResult && loop.Running() && !LevelBot::ResultShown(); ++i) loop.Frame();
  loop.Stop();
}

// The engine with its scenes and the loop that runs its frames, kept together for as long as the
// frame loop calls (in a browser, after RunGame has returned).
struct GameRun {
  explicit GameRun(const CommandLine& options) : engine(MakeConfig(options)), loop(engine, options) {
    scenes::RegisterAll();
    scenes::Prepare(MakeStartOptions(options));
    engine.world().LoadSceneNow(StartScene(options));
  }

  void Finish(const CommandLine& options) {
    loop.frameLog().Write();
    if (!options.screenshot.empty()) SaveScreenshot(options.screenshot);
    PrintResult(engine, loop.frames());
  }

  Engine engine;
  GameLoop loop;
};

}  // namespace

int RunGame(const CommandLine& options) {
  RunSummary::Clear();
  auto run = std::make_shared<GameRun>(options);
  if (options.bot) PlayAsBot(run->loop, options.headless);
  frame_loop::Run(
      [run] {
        if (!run->loop.Running()) return false;
        run->loop.Frame();
        return true;
      },
      [run, options] { run->Finish(options); });
  return 0;
}

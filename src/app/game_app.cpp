#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/frame_clock.h"
#include "app/frame_log.h"
#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "game_data/load_game_data.h"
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

// Exit codes: a start the command line asks for that cannot be made, and a run whose asked-for
// output could not be written.
constexpr int kBadStart = 2;
constexpr int kFailedRun = 1;

std::string StartScene(const CommandLine& options) {
  if (options.scene.empty()) return scenes::StartScene(MakeStartOptions(options));
  return options.scene;
}

// A level asked for on the command line must be in the level file (inside the game a missing
// level has its own path); the table read here is the one the game then plays with.
bool LevelAvailable(const CommandLine& options) {
  if (!options.level || options.endless) return true;
  LoadGameData loader;
  if (!loader.LoadData()) return false;
  return GameManager::dataDic.count(*options.level) != 0;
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
  const CommandLine options_;  // a copy: in a browser the frames outlive the caller's options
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

// The engine and the loop that runs its frames, kept together for as long as the frame loop
// calls (in a browser, after RunGame has returned).
struct GameRun {
  explicit GameRun(const CommandLine& options) : engine(MakeConfig(options)), loop(engine, options) {}

  // Writes what the command line asked for and the result line; the run's exit code.
  int Finish(const CommandLine& options) {
    bool ok = !engine.failed();
    ok = loop.frameLog().Write() && ok;
    if (!options.screenshot.empty()) ok = SaveScreenshot(options.screenshot) && ok;
    PrintResult(engine, loop.frames());
    if (!ok) debug::LogError("the run failed: see the lines above");
    return ok ? 0 : kFailedRun;
  }

  Engine engine;
  GameLoop loop;
  int exitCode = 0;
};

}  // namespace

int RunGame(const CommandLine& options) {
  RunSummary::Clear();
  auto run = std::make_shared<GameRun>(options);
  scenes::RegisterAll();
  if (!options.scene.empty() && !SceneRegistry::Has(options.scene)) {
    debug::LogError("no scene named " + debug::Shortened(options.scene));
    return kBadStart;
  }
  if (!LevelAvailable(options)) {
    debug::LogError("level " + std::to_string(*options.level) + " is not in the level file");
    return kBadStart;
  }
  scenes::Prepare(MakeStartOptions(options));
  run->engine.world().LoadSceneNow(StartScene(options));

  if (options.bot) PlayAsBot(run->loop, options.headless);
  frame_loop::Run(
      [run] {
        if (!run->loop.Running()) return false;
        run->loop.Frame();
        return true;
      },
      [run, options] { run->exitCode = run->Finish(options); });
  // On the desktop the loop has finished here; in a browser it goes on and this code is not used.
  return run->exitCode;
}

#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/frame_clock.h"
#include "app/frame_log.h"
#include "app/input_script.h"
#include "app/monkey_session.h"
#include "app/run_sampler.h"
#include "bot/level_bot.h"
#include "game_data/game_manager.h"
#include "game_data/languages.h"
#include "game_data/load_game_data.h"
#include "platform/base/log.h"
#include "platform/base/log_file.h"
#include "platform/base/run_summary.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/scene_registry.h"
#include "platform/core/time.h"
#include "platform/device/screenshot.h"
#include "platform/device/window_frames.h"
#include "platform/store/data_folder_lock.h"
#include "platform/store/key_value_store.h"
#include "platform/store/paths.h"
#include "play/level/level_control.h"
#include "play/level/win_lose_popup.h"
#include "scenes/scenes.h"
#include "services/ads/ad_sdks.h"
#include "services/ads/desktop_ad_sdk.h"

namespace {
EngineConfig MakeConfig(const CommandLine& options) {
  EngineConfig config;
  config.headless = options.headless;
  config.windowWidth = options.windowWidth;
  config.windowHeight = options.windowHeight;
  config.seed =
      options.seedGiven
          ? options.seed
          : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  config.dataDir = options.dataDir;
  config.assetDir = options.assetDir;
  config.renderer = options.renderer;
  config.verifyDrawing = options.verifyDrawing;
  return config;
}

scenes::StartOptions MakeStartOptions(const CommandLine& options) {
  return {options.level, options.endless, options.bot};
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

// Every log line goes to hexpop.log in the data folder; the terminal gets only warnings and
// errors, unless --verbose is given.
void OpenLogFile(const CommandLine& options) {
#ifdef __EMSCRIPTEN__
  // In a browser the console is the log: a file in the saved folder would be copied to the
  // browser's storage at every save.
  (void)options;
  debug::SetTerminalShowsEverything(true);
#else
  debug::SetTerminalShowsEverything(options.verbose);
  if (!options.dataDir.empty()) Paths::dataDir(options.dataDir);
  const std::string path = Paths::dataDir() + "/hexpop.log";
  if (!debug::SetLogFile(path)) debug::LogWarning("cannot write the log file " + path);
#endif
}

// When the first frame reached the window, on the wall clock (for start-up measurements).
void NoteFirstFrameShown() {
  using namespace std::chrono;
  const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  RunSummary::Set("first_frame_unix_ms",
                  std::to_string(now / 1000) + "." + std::to_string(1000 + now % 1000).substr(1));
}

void NoteWindowFrames() {
  if (const std::optional<WindowFrames> counts = CountWindowFrames()) {
    RunSummary::Set("frames_drawn", std::to_string(counts->drawn));
    RunSummary::Set("frames_skipped", std::to_string(counts->skipped));
    RunSummary::Set("frames_unchanged", std::to_string(counts->unchanged));
    if (counts->missedChanges)
      RunSummary::Set("missed_drawing_changes", std::to_string(*counts->missedChanges));
  }
}

void PrintResult(Engine& engine, int64_t frames) {
  std::string line =
      "result: scene=" + engine.world().sceneName() + " frames=" + std::to_string(frames);
  for (const auto& [key, value] : RunSummary::entries()) line += " " + key + "=" + value;
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Runs the drawn frames of one game: paced by the clock in a window, back to back headless (each
// as --dt seconds of real time). Each frame runs the game's steps due in its real time.
class GameLoop {
 public:
  GameLoop(Engine& engine, const CommandLine& options, InputScript script)
      : engine_(engine),
        options_(options),
        frameLog_(options.frameLog),
        script_(std::move(script)),
        sampler_(options.sampleEvery) {}

  // The monkey (or its checks) joins every frame from now on.
  void Watch(MonkeySession& monkey) { monkey_ = &monkey; }

  bool Running() const {
    return !stopped_ && !engine_.quitRequested() &&
           (!options_.frames || frames_ < *options_.frames);
  }
  void Frame() {
    // Where the host paces frames (a browser), sleeping would only stall the page.
    const bool paced = !frame_loop::hostPacesFrames();
    const float interval = options_.headless ? options_.dt : clock_.Next(paced, options_.fpsCap);
    const auto workStart = std::chrono::steady_clock::now();
    if (monkey_) monkey_->BeforeFrame(frames_, script_);
    script_.Feed(frames_);
    engine_.Frame(interval);
    if (monkey_ && !monkey_->AfterFrame(frames_)) stopped_ = true;
    const auto work = std::chrono::steady_clock::now() - workStart;
    frameLog_.Add(interval, std::chrono::duration<double>(work).count());
    if (++frames_ == 1 && !options_.headless) NoteFirstFrameShown();
    sampler_.AfterFrame(frames_, engine_.world());
  }
  void Stop() { stopped_ = true; }
  // Taps the named widgets one after another from now on, `every` frames apart, as "press"
  // lines of the input script do.
  void QueuePresses(const std::vector<std::string>& names, int every) {
    int64_t at = frames_;
    for (const std::string& name : names) script_.AddPress(at += every, name);
  }
  bool ScriptPlayed() const { return script_.PlayedBy(frames_); }
  int64_t frames() const { return frames_; }
  const FrameLog& frameLog() const { return frameLog_; }

 private:
  Engine& engine_;
  const CommandLine options_;  // a copy: in a browser the frames outlive the caller's options
  FrameClock clock_;
  FrameLog frameLog_;
  InputScript script_;
  RunSampler sampler_;
  MonkeySession* monkey_ = nullptr;
  int64_t frames_ = 0;
  bool stopped_ = false;
};

constexpr int kBotShotLimit = 1000;
constexpr int kFramesToShowTheResult = 60 * 60;
constexpr int kFramesBeforeATap = 30;
constexpr double kSecondsToSettle = 4.5;  // the result popup's stars and coins take under 4 s

bool Decided() {
  return LevelControl::instance && LevelControl::instance->_haveWinner;
}

// Starts a new game with the result popup's replay button, as a player does; false when no
// result popup is up.
bool ReplayFromTheResult(LevelBot& bot) {
  const WinLosePopup* popup = WinLosePopup::Instance;
  return popup && bot.Press("BReplay", &popup->object());
}

// The demo mode: the bot plays the level through pointer input until its result is shown.
// Headless, the run then ends; in a window the game goes on for the player. Taps given on the
// command line take over once the level is decided (the bot then leaves the offer of extra
// shots to them). Endless mode with a frame budget (a soak run) plays one game after another,
// through the result's replay button, until the budget is spent.
void PlayAsBot(LevelBot& bot, GameLoop& loop, const CommandLine& options, bool tapsFollow) {
  const bool gameAfterGame = options.endless && options.frames.has_value() && !tapsFollow;
  do {
    bot.Play(kBotShotLimit);
    while (gameAfterGame && loop.Running() && !Decided()) bot.Play(kBotShotLimit);
    if (tapsFollow) return;
    bot.PlayOutResult(kFramesToShowTheResult);
  } while (gameAfterGame && loop.Running() && ReplayFromTheResult(bot));
  if (options.headless) loop.Stop();
}

// A scripted run for a picture (the bot or taps, and a screenshot) ends once what it led to has
// settled, so the picture shows it whatever the frame count was.
void SettleForThePicture(GameLoop& loop) {
  const double until = Time::unscaledTime() + kSecondsToSettle;
  while (Time::unscaledTime() < until && loop.Running()) loop.Frame();
  loop.Stop();
}

// Taps named widgets one after another, as a player would (for pictures of popups and panels):
// `--tap NAME` is the input script's "press NAME", the first a while after the start or the bot.
void TapWidgets(GameLoop& loop, const std::vector<std::string>& names) {
  if (names.empty()) return;
  loop.QueuePresses(names, kFramesBeforeATap);
  while (loop.Running() && !loop.ScriptPlayed()) loop.Frame();
}

// A desktop window gets the desktop stand-ins of the ad SDKs (the Android build installs the real
// SDKs here instead, see services/ad_sdks.h). Headless and bot runs have no ads: nobody would
// close a card there. The browser build has no ad SDK: its ads are simply never there.
void InstallAds(const CommandLine& options) {
#ifdef __EMSCRIPTEN__
  (void)options;
#else
  // The monkey plays with them in every run: their cards are covers it must meet.
  if ((options.headless || options.bot) && !options.monkey && !options.check) return;
  ad_sdks::Install(MakeDesktopFirstAdSdk(), MakeDesktopSecondAdSdk());
#endif
}

// The engine and the loop that runs its frames, kept together for as long as the frame loop
// calls (in a browser, after RunGame has returned).
struct GameRun {
  GameRun(const CommandLine& options, InputScript script)
      : engine(MakeConfig(options)), loop(engine, options, std::move(script)) {
    if (options.monkey || options.check) {
      monkey.emplace(engine, options);
      loop.Watch(*monkey);
    }
  }

  // Writes what the command line asked for and the result line; the run's exit code.
  int Finish(const CommandLine& options) {
    NoteWindowFrames();
    bool ok = !engine.failed();
    ok = loop.frameLog().Write() && ok;
    if (!options.screenshot.empty()) ok = SaveScreenshot(options.screenshot) && ok;
    const int monkeyCode = monkey ? monkey->Finish() : 0;
    PrintResult(engine, loop.frames());
    if (!ok) debug::LogError("the run failed: see the lines above");
    debug::SetLogFile("");
    if (monkeyCode != 0) return monkeyCode;
    return ok ? 0 : kFailedRun;
  }

  Engine engine;
  GameLoop loop;
  std::optional<MonkeySession> monkey;
  int exitCode = 0;
  std::unique_ptr<DataFolderLock> folderLock;  // held for as long as the game runs
};

// A monkey never plays on a player's saves: without a data folder of its own it gets a fresh one.
CommandLine WithMonkeyFolder(CommandLine options) {
  if ((options.monkey || options.check) && options.dataDir.empty())
    options.dataDir = FreshDataFolder();
  return options;
}

// A fresh folder made for a monkey run goes once the run has passed (a failed one keeps its
// scripts and log there).
void RemoveFreshFolder(const CommandLine& given, const CommandLine& used, int exitCode) {
  if (exitCode != 0 || used.dataDir == given.dataDir) return;
  KeyValueStore::Close();
  std::error_code ignored;
  std::filesystem::remove_all(used.dataDir, ignored);
}

// The files and folders the command line names must be there before anything starts.
bool NamedFilesAreThere(const CommandLine& options, InputScript& script) {
  std::error_code error;
  if (!options.assetDir.empty() && !std::filesystem::is_directory(options.assetDir, error)) {
    debug::LogError("no assets folder " + debug::Shortened(options.assetDir));
    return false;
  }
  if (options.inputScript.empty()) return true;
  std::optional<InputScript> loaded = InputScript::Load(options.inputScript);
  if (loaded) script = std::move(*loaded);
  return loaded.has_value();
}
}  // namespace

int RunGame(const CommandLine& givenOptions) {
  const CommandLine options = WithMonkeyFolder(givenOptions);
  OpenLogFile(options);
  RunSummary::Clear();
  InputScript script;
  if (!NamedFilesAreThere(options, script)) return kBadStart;
  std::string lockError;
  std::unique_ptr<DataFolderLock> folderLock = DataFolderLock::Take(Paths::dataDir(), lockError);
  if (!folderLock) {
    debug::LogError(lockError);
    return kFailedRun;
  }
  auto run = std::make_shared<GameRun>(options, std::move(script));
  run->folderLock = std::move(folderLock);
  InstallAds(options);
  scenes::RegisterAll();
  if (!options.scene.empty() && !SceneRegistry::Has(options.scene)) {
    debug::LogError("no scene named " + debug::Shortened(options.scene));
    return kBadStart;
  }
  if (!LevelAvailable(options)) {
    debug::LogError("level " + std::to_string(*options.level) + " is not in the level file");
    return kBadStart;
  }
  languages::Start(options.language);
  scenes::Prepare(MakeStartOptions(options));
  run->engine.world().LoadSceneNow(StartScene(options));

  GameLoop& loop = run->loop;
  LevelBot bot([&loop] { loop.Frame(); }, [&loop] { return loop.Running(); },
               *PlayerModel::Named(options.player, options.seed));
  if (options.bot) PlayAsBot(bot, loop, options, !options.taps.empty());
  TapWidgets(loop, options.taps);
  if (!options.screenshot.empty() && (options.bot || !options.taps.empty()))
    SettleForThePicture(loop);
  frame_loop::Run(
      [run] {
        if (!run->loop.Running()) return false;
        run->loop.Frame();
        return true;
      },
      [run, options] { run->exitCode = run->Finish(options); });
  // On the desktop the loop has finished here; in a browser it goes on and this code is not used.
  run->folderLock.reset();
  RemoveFreshFolder(givenOptions, options, run->exitCode);
  return run->exitCode;
}

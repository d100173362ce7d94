#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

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

// The frame rate the loop paces to: the game's target, lowered to the cap when one is given.
int PacedFrameRate(int cap) {
  const int target = Time::targetFrameRate();
  if (cap <= 0) return target;
  return target <= 0 || target > cap ? cap : target;
}

// Real time between frames, paced to the target frame rate when running in a window.
class FrameClock {
 public:
  float Next(bool paced, int fpsCap) {
    using namespace std::chrono;
    const int rate = PacedFrameRate(fpsCap);
    if (paced && rate > 0) {
      const auto period = duration<double>(1.0 / rate);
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
// Per-frame timings for performance runs: the real interval between frames and the part of it
// spent running the frame (the rest is pacing sleep).
class FrameLog {
 public:
  explicit FrameLog(std::string path) : path_(std::move(path)) {}
  bool enabled() const { return !path_.empty(); }
  void Add(float intervalSeconds, double workSeconds) {
    if (enabled()) frames_.push_back({intervalSeconds * 1000.0, workSeconds * 1000.0});
  }
  void Write() const {
    if (!enabled()) return;
    std::ofstream out(path_);
    out << "interval_ms work_ms\n";
    for (const auto& [interval, work] : frames_) out << interval << ' ' << work << '\n';
    if (!out) debug::LogError("could not write the frame log " + path_);
  }

 private:
  std::string path_;
  std::vector<std::pair<double, double>> frames_;
};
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
    frameLog.Add(interval, std::chrono::duration<double>(std::chrono::steady_clock::now() - workStart).count());
    ++frames;
  }
  frameLog.Write();
  if (!options.screenshot.empty()) SaveScreenshot(options.screenshot);
  PrintResult(engine, frames);
  return 0;
}

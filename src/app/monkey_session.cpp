/*
 * Plays generated moves into the running game, checks the game after each frame, and cuts a
 * failing input down to a short script. Moves are parsed into the loop's script before the frame
 * and also kept as text lines; after the frame the watch's result stops the run or, when it is to
 * keep going, starts the game again. At the end the kept lines are replayed in child processes of
 * this same program, which run only the checks and so make no moves and shorten nothing
 * themselves.
 */
#include "app/monkey_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/input_script.h"
#include "app/script_shrinker.h"
#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/base/run_summary.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/store/file_bytes.h"
#include "platform/store/paths.h"
#include "scenes/scenes.h"

namespace {
// Frames a replay runs past the failure, and how many replays a shortening may take.
constexpr int64_t kReplayMargin = 600;
constexpr int kShrinkTries = 60;

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Runs this program with `args` (its output to the file `output`) and returns its exit code, or -1.
int RunSelf(const std::vector<std::string>& args, const std::string& output) {
#ifdef __EMSCRIPTEN__
  (void)args;
  (void)output;
  return -1;  // a page runs no other process
#else
  std::vector<char*> argv;
  std::string self = "/proc/self/exe";
  argv.push_back(self.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  // A child ended by a signal has no exit code and counts as -1, a value WEXITSTATUS cannot give.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
#endif
}
}  // namespace

std::string FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hexpop-monkey-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so `pattern` then holds the new folder's path; an
  // empty result means it could not be made.
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

MonkeySession::MonkeySession(Engine& engine, const CommandLine& options)
    : engine_(engine), options_(options), watch_(engine, options.headless) {
  if (options.monkey) player_.emplace(options.monkeySeed, options.headless);
}

void MonkeySession::BeforeFrame(int64_t frame, InputScript& script) {
  if (!player_) return;
  const std::vector<std::string> lines = player_->Think(frame);
  if (lines.empty()) return;
  std::string error;
  if (const std::optional<InputScript> moves = InputScript::Parse(Join(lines), error)) {
    // The loop feeds the script right after this call, so moves stamped with the current frame
    // still play in it.
    script.Append(*moves);
  } else {
    debug::LogError("the monkey wrote a wrong move: " + error);
  }
  played_.insert(played_.end(), lines.begin(), lines.end());
}

bool MonkeySession::AfterFrame(int64_t frame) {
  // The player notices a soft lock, but failures are held by the watch; handing it over lets it
  // take the same path as the others below.
  if (player_ && player_->softLock())
    watch_.Fail(MonkeyWatch::Invariant::kSoftLock, frame, *player_->softLock());
  watch_.AfterFrame(frame);
  if (const std::optional<MonkeyWatch::Failure>& failure = watch_.failure();
      failure && options_.keepGoing) {
    // `failure` is bound to the watch's own result, so it is reported and copied to first_ before
    // Forget is called. The player's soft lock is dropped too, or the next frame would fail on it
    // again.
    Report(*failure);
    ++failures_;
    if (!first_) first_ = failure;
    watch_.Forget();
    if (player_) player_->ForgetSoftLock();
    StartAgain();
    return true;
  }
  // A quit made from inside the game does not end the run, but one that comes with an engine
  // failure stays in force. This applies without a player too, so a replay goes through the same
  // restarts.
  if (engine_.quitRequested() && !engine_.failed()) StartAgain();
  return !watch_.failure();
}

// The loop stops as long as a quit is requested, so the request has to be withdrawn for the run to
// go on. The time scale is set back because the scene being left may have changed it.
void MonkeySession::StartAgain() {
  engine_.CancelQuit();
  GameManager::Reset();
  Time::timeScale(1);
  engine_.world().LoadSceneNow(scenes::StartScene({}));
  ++restarts_;
}

std::string MonkeySession::WriteScript(const std::vector<std::string>& lines,
                                       const std::string& name) const {
  const std::string path = Paths::dataDir() + "/" + name;
  // The stream is a temporary closed at the end of this statement, so the file is complete when
  // its path is returned. The parser drops the '#' heading on replay.
  std::ofstream(path) << "# hexpop --monkey " << options_.monkeySeed << ": the input it played\n"
                      << Join(lines);
  return path;
}

// Plays `lines` again in a fresh process and data folder: whether it fails the same check.
bool MonkeySession::ReplayFails(const std::vector<std::string>& lines, int64_t frames,
                                const MonkeyWatch::Failure& failure) const {
  const std::string folder = FreshDataFolder();
  if (folder.empty()) return false;
  const std::string script = folder + "/candidate.input";
  std::ofstream(script) << Join(lines);
  const std::string output = folder + "/output.txt";
  // The child gets the game's seed, not the monkey's, because the moves are already in the script;
  // the window size must match for the fractions to land on the same pixels.
  const int code =
      RunSelf({"--headless", "--check", "--seed", std::to_string(options_.seed), "--window",
               std::to_string(options_.windowWidth) + "x" + std::to_string(options_.windowHeight),
               "--frames", std::to_string(frames), "--data-dir", folder, "--input", script},
              output);
  const std::optional<std::string> printed = ReadFileBytes(output);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  // The same check failing for the same reason, at whatever frame.
  return code == kFailureCodeBase + static_cast<int>(failure.invariant) && printed &&
         printed->find("): " + failure.what + "\n") != std::string::npos;
}

void MonkeySession::NoteFigures() const {
  if (player_) {
    const MonkeyPlayer::Counts& counts = player_->counts();
    RunSummary::Set("monkey_taps", std::to_string(counts.taps));
    RunSummary::Set("monkey_shots", std::to_string(counts.shots));
    RunSummary::Set("monkey_drags", std::to_string(counts.drags));
    RunSummary::Set("monkey_backs", std::to_string(counts.backs));
    RunSummary::Set("monkey_focus_losses", std::to_string(counts.focusLosses));
    RunSummary::Set("monkey_resizes", std::to_string(counts.resizes));
    RunSummary::Set("monkey_walks_home", std::to_string(counts.homeProbes));
  }
  RunSummary::Set("restarts", std::to_string(restarts_));
  RunSummary::Set("scene_changes", std::to_string(watch_.sceneLoads()));
  RunSummary::Set("covers_opened", std::to_string(watch_.coversOpened()));
  RunSummary::Set("record_moves", std::to_string(watch_.recordMoves()));
  RunSummary::Set("levels_won", std::to_string(watch_.wins()));
  // A run that keeps going counts each failure and then makes the watch forget it; otherwise the
  // failure that stopped the run is still in the watch and adds the 1.
  RunSummary::Set("failures", std::to_string(failures_ + (watch_.failure() ? 1 : 0)));
}

void MonkeySession::Report(const MonkeyWatch::Failure& failure) const {
  // ReplayFails searches a child's output for the part from "): " to the end of the line, so the
  // two must change together. The frame number stands before that part and is not compared.
  std::printf("monkey: %s %u failed at frame %lld (%s): %s\n", player_ ? "seed" : "replay of seed",
              player_ ? options_.monkeySeed : options_.seed, static_cast<long long>(failure.frame),
              MonkeyWatch::Name(failure.invariant), failure.what.c_str());
  std::fflush(stdout);
}

int MonkeySession::Finish() {
  NoteFigures();
  const std::optional<MonkeyWatch::Failure> failure = first_ ? first_ : watch_.failure();
  if (!failure) return 0;
  if (!first_) Report(*failure);
  if (player_) Shorten(*failure);
  return kFailureCodeBase + static_cast<int>(failure->invariant);
}

// Writes the input played, and (unless the run played on: it would take long) its shortest form
// that still fails the same way, with the command that replays it.
void MonkeySession::Shorten(const MonkeyWatch::Failure& failure) {
  const std::string seed = std::to_string(options_.monkeySeed);
  const std::string full = WriteScript(played_, "monkey-" + seed + ".input");
  // A shortened input may fail later than the full one did, so replays get extra room: a failure
  // at frame 1000 is replayed for 1600 frames.
  const int64_t frames = failure.frame + kReplayMargin;
  std::vector<std::string> lines;
  for (const std::string& line : played_) {
    // stoll reads the leading frame number and stops at the space, so "120 back" gives 120. Moves
    // stamped after the failure cannot have caused it and are left out.
    if (std::stoll(line) <= failure.frame) lines.push_back(line);
  }
  if (options_.keepGoing) {
    std::printf("monkey: the input played is in %s\n", full.c_str());
  } else if (ReplayFails(lines, frames, failure)) {
    const StillFails fails = [&](const std::vector<std::string>& c) {
      return ReplayFails(c, frames, failure);
    };
    // Shortening starts only from a list just seen to fail on its own. Each try is a whole run of
    // a child process, hence the limit.
    lines = ShrinkScript(lines, fails, kShrinkTries);
  } else {
    std::printf("monkey: the input played does not fail again on its own: %s\n", full.c_str());
  }
  const std::string shortened = WriteScript(lines, "monkey-" + seed + "-short.input");
  std::printf("monkey: the input that fails, %zu of %zu steps (%s):\n%s", lines.size(),
              played_.size(), shortened.c_str(), Join(lines).c_str());
  std::printf(
      "monkey: replay: hexpop --headless --check --seed %u --window %dx%d --frames %lld --input "
      "%s\n",
      options_.seed, options_.windowWidth, options_.windowHeight, static_cast<long long>(frames),
      shortened.c_str());
  std::fflush(stdout);
}

/*
 * Runs several checks after each frame and keeps the first failure. A hook registered with the
 * engine feeds them during the frame: presses go to the cover check, and the screen check draws if
 * the watch was told to draw. A log sink holds on to the first error line. AfterFrame then
 * collects the results and hands them to Fail.
 */
#include "bot/monkey_watch.h"

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

// The watch's place in the engine's frame: after the interface has taken a press, and at the
// drawing stage.
class MonkeyWatch::Hook : public EngineSystem {
 public:
  explicit Hook(MonkeyWatch& watch) : watch_(&watch) {}
  void DispatchPointer() override {
    if (watch_ && Input::GetPointerDown()) watch_->covers_.OnPress(Input::pointerPosition());
  }
  void Draw() override {
    if (!watch_ || !watch_->draws_) return;
    watch_->screen_.Draw();
    watch_->drewThisFrame_ = true;
  }
  // The engine keeps its systems: a watch that ends before it lets go of its hook.
  void Forget() { watch_ = nullptr; }

 private:
  MonkeyWatch* watch_;
};

const char* MonkeyWatch::Name(Invariant invariant) {
  switch (invariant) {
    case Invariant::kSoftLock:
      return "soft lock";
    case Invariant::kThroughCover:
      return "input through a cover";
    case Invariant::kRecord:
      return "record changed by no game move";
    case Invariant::kError:
      return "error in the log";
  }
  return "";
}

MonkeyWatch::MonkeyWatch(Engine& engine, bool draws) : draws_(draws) {
  auto hook = std::make_unique<Hook>(*this);
  // The raw pointer is taken before the move, which leaves the unique_ptr empty.
  hook_ = hook.get();
  engine.AddSystem(std::move(hook));
  debug::SetLogSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::kError && !errorLine_) errorLine_ = std::string(line);
  });
}

MonkeyWatch::~MonkeyWatch() {
  // The hook points back to this watch and the log sink captures it, so both are cut off before
  // its members are destroyed.
  hook_->Forget();
  debug::SetLogSink(nullptr);
}

void MonkeyWatch::Fail(Invariant invariant, int64_t frame, std::string what) {
  if (!failure_) failure_ = Failure{invariant, frame, std::move(what)};
}

void MonkeyWatch::Forget() {
  failure_.reset();
  errorLine_.reset();
  covers_ = CoverWatch{};
  record_ = RecordWatch{};
  screen_.Reset();
}

void MonkeyWatch::AfterFrame(int64_t frame) {
  const std::string& scene = World::current().sceneName();
  if (scene != lastScene_) ++sceneLoads_;
  lastScene_ = scene;
  // Reads the flag and clears it in one go, so a draw counts for a single frame.
  const bool drawn = std::exchange(drewThisFrame_, false);
  // The order matters when several checks fail in one frame: Fail keeps the first, so a screen
  // failure wins over a logged error.
  if (auto what = screen_.AfterFrame(drawn)) Fail(Invariant::kSoftLock, frame, *what);
  if (auto what = covers_.AfterFrame()) Fail(Invariant::kThroughCover, frame, *what);
  if (auto what = record_.AfterFrame()) Fail(Invariant::kRecord, frame, *what);
  if (errorLine_) Fail(Invariant::kError, frame, *errorLine_);
}

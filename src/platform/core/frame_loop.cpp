#include "platform/core/frame_loop.h"

#include <memory>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <poll.h>
#endif

namespace frame_loop {
#ifdef __EMSCRIPTEN__
namespace {
struct Callbacks {
  std::function<bool()> frame;
  std::function<void()> finish;
};

void BrowserFrame(void* state) {
  auto* callbacks = static_cast<Callbacks*>(state);
  if (callbacks->frame()) return;
  emscripten_cancel_main_loop();
  callbacks->finish();
  delete callbacks;
  // A page cannot close itself: it tells the player the game has ended instead.
  EM_ASM({
    if (Module['onGameClosed']) Module['onGameClosed']();
  });
}
}  // namespace

void Run(std::function<bool()> frame, std::function<void()> finish) {
  auto callbacks = std::make_unique<Callbacks>(Callbacks{std::move(frame), std::move(finish)});
  // 0 frames per second: one call per animation frame. No simulated infinite loop: the caller's
  // stack unwinds normally and the callbacks own everything the frames need.
  emscripten_set_main_loop_arg(BrowserFrame, callbacks.release(), 0, 0);
}

bool hostPacesFrames() {
  return true;
}
#else
void Run(std::function<bool()> frame, std::function<void()> finish) {
  while (frame()) {
  }
  finish();
}

bool hostPacesFrames() {
  return false;
}
#endif

namespace {
int g_watched = -1;
std::optional<bool> g_watchedNews;

#ifndef __EMSCRIPTEN__
// Sleeps until `deadline` or until `descriptor` has something to read; says which came first.
bool PollUntil(int descriptor, std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  const auto left = duration_cast<nanoseconds>(deadline - steady_clock::now());
  const timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                         static_cast<long>(left.count() % 1'000'000'000)};
  pollfd watched{descriptor, POLLIN, 0};
  // An error or a signal is news too: the pump then finds out what it was.
  return ppoll(&watched, 1, &timeout, nullptr) != 0;
}
#endif
}  // namespace

void WaitUntil(std::chrono::steady_clock::time_point deadline) {
  [[maybe_unused]] const int watched = g_watched;
  g_watched = -1;
  if (std::chrono::steady_clock::now() >= deadline) return;
#ifndef __EMSCRIPTEN__
  if (watched >= 0) {
    g_watchedNews = PollUntil(watched, deadline);
    if (!*g_watchedNews) return;
  }
#endif
  std::this_thread::sleep_until(deadline);
}

void WatchDuringNextWait(int descriptor) {
  g_watched = descriptor;
}

std::optional<bool> TakeWatchedNews() {
  return std::exchange(g_watchedNews, std::nullopt);
}
}  // namespace frame_loop

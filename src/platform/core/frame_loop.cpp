#include "platform/core/frame_loop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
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
}  // namespace frame_loop

#include "platform/device/x11_event_watch.h"

#include "platform/core/frame_loop.h"

#ifdef HEXPOP_X11_PRESENTER
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

std::unique_ptr<X11EventWatch> X11EventWatch::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return std::unique_ptr<X11EventWatch>(new X11EventWatch(info.info.x11.display));
}

bool X11EventWatch::ConnectionHasNews(std::optional<bool> sinceTheWait) const {
  Display* display = static_cast<Display*>(display_);
  // Xlib's own queue first: reading it costs no syscall.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  if (sinceTheWait) return *sinceTheWait;
  pollfd socket{ConnectionNumber(display), POLLIN, 0};
  // An error on the socket is news too: the pump reports the lost connection.
  return poll(&socket, 1, 0) != 0;
}

void X11EventWatch::LendToNextWait() const {
  frame_loop::WatchDuringNextWait(ConnectionNumber(static_cast<Display*>(display_)));
}
#else
std::unique_ptr<X11EventWatch> X11EventWatch::Open(SDL_Window*) {
  return nullptr;
}

bool X11EventWatch::ConnectionHasNews(std::optional<bool>) const {
  return true;
}

void X11EventWatch::LendToNextWait() const {}
#endif

X11EventWatch::~X11EventWatch() {
  frame_loop::WatchDuringNextWait(-1);
}

bool X11EventWatch::PumpDue(Clock::time_point now) {
  // Taken whatever is asked below: news of an older wait would be stale.
  const std::optional<bool> sinceTheWait = frame_loop::TakeWatchedNews();
  const bool due = sdlTalked_ || foundEvents_ || now - lastPump_ >= kLongestGap ||
                   ConnectionHasNews(sinceTheWait);
  if (!due) LendToNextWait();
  return due;
}

void X11EventWatch::Pumped(Clock::time_point now, bool foundEvents) {
  lastPump_ = now;
  sdlTalked_ = false;
  foundEvents_ = foundEvents;
  if (!foundEvents) LendToNextWait();
}

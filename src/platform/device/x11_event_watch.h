#pragma once
// Tells whether SDL's event pump has anything to take in from an X server. On X11 each pump asks
// the server's connection for news with a few reads that mostly find nothing (a syscall each,
// every drawn frame). The pump is due when Xlib holds events already, when the connection has
// bytes to read (known from the wait for the frame, which watches the connection while the
// window is quiet, else from one poll that does not wait), when SDL itself has talked to the server
// since the last pump (its present waits for a reply, and events read meanwhile wait in its queues,
// where neither check sees them), when the last pump found events (more tend to follow), and at
// least every kLongestGap: the pump also turns a caught SIGINT or SIGTERM into SDL_QUIT and
// keeps the screen saver asleep. Nothing else the pump does concerns this game's window (no
// joysticks or sensors are opened, text input is off). Used only inside the platform layer.

#include <chrono>
#include <memory>
#include <optional>

struct SDL_Window;

class X11EventWatch {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kLongestGap = std::chrono::milliseconds(100);

  // A watch of the connection `window` is on, or nullptr where it is not on X11 (other backends
  // pump every frame).
  static std::unique_ptr<X11EventWatch> Open(SDL_Window* window);
  // No wait watches the connection once the watch is gone.
  ~X11EventWatch();
  X11EventWatch(const X11EventWatch&) = delete;
  X11EventWatch& operator=(const X11EventWatch&) = delete;

  // Whether the pump may find something at `now`. When not, the next wait for a frame watches the
  // connection.
  bool PumpDue(Clock::time_point now);
  // The pump ran at `now`; `foundEvents`: the events it brought (when none, the next wait for a
  // frame watches the connection).
  void Pumped(Clock::time_point now, bool foundEvents);
  // SDL exchanged requests and replies with the server outside the pump (its present).
  void SdlTalkedToServer() { sdlTalked_ = true; }

 private:
  explicit X11EventWatch(void* display) : display_(display) {}
  // `sinceTheWait`: what the wait for this frame learnt of the connection, if it watched it.
  bool ConnectionHasNews(std::optional<bool> sinceTheWait) const;
  void LendToNextWait() const;

  [[maybe_unused]] void* display_;  // SDL's Display (unread where there is no X11)
  Clock::time_point lastPump_{};
  bool sdlTalked_ = true;
  bool foundEvents_ = false;
};

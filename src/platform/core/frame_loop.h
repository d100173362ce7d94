#pragma once
// Runs the game one frame per call of a callback, the shape every host wants: on the desktop a
// plain loop; in a browser one call per animation frame, since the page must hand control back
// to the browser between frames (and a phone's app lifecycle drives frames the same way).

#include <chrono>
#include <functional>
#include <optional>

namespace frame_loop {
// Calls `frame` once per frame until it returns false, then calls `finish` once. On the desktop
// this returns after `finish`; in a browser it returns at once and the browser calls on.
void Run(std::function<bool()> frame, std::function<void()> finish);

// True where the host paces frames itself (the browser, to the display), so the loop must not
// sleep between them.
bool hostPacesFrames();

// The wait for the next frame, where the loop paces itself: one sleep until `deadline` (none when
// it has passed). A window whose events come through a descriptor (X11's connection) may lend it
// to the next wait, which then watches it while it sleeps: whether it has news by the frame is
// known without asking again (a wait it cuts short sleeps on to the deadline unwatched).
void WaitUntil(std::chrono::steady_clock::time_point deadline);
// The descriptor the next wait watches (one wait only).
void WatchDuringNextWait(int descriptor);
// Whether the descriptor watched by the last wait had something to read by its end; nullopt
// when no wait watched one since the last call.
std::optional<bool> TakeWatchedNews();
}  // namespace frame_loop

#pragma once
// Runs the game one frame per call of a callback, the shape every host wants: on the desktop a
// plain loop; in a browser one call per animation frame, since the page must hand control back
// to the browser between frames (and a phone's app lifecycle drives frames the same way).

#include <functional>

namespace frame_loop {
// Calls `frame` once per frame until it returns false, then calls `finish` once. On the desktop
// this returns after `finish`; in a browser it returns at once and the browser calls on.
void Run(std::function<bool()> frame, std::function<void()> finish);

// True where the host paces frames itself (the browser, to the display), so the loop must not
// sleep between them.
bool hostPacesFrames();
}  // namespace frame_loop

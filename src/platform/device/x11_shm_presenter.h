#pragma once
// Sends the changed rectangles of the software renderer's window surface to an X server without
// waiting for it. SDL's own present (SDL_UpdateWindowSurfaceRects) puts its shared image and then
// waits for a round trip (XSync), because its renderer draws the next frame into the very pixels
// the server reads: a wait of a context switch each way per presented frame. Here the server reads
// a shared image of our own, on a connection of our own: the changed rectangles are copied into
// it, put, and the server's completion event is read only before the image is written again,
// normally a whole frame later, when it has long arrived (mostly read already, as the connection
// reads what has come while it sends). The image holds a quarter of the window's pixels, packed
// rectangle after rectangle (the swap ring, the map's light ring, a flying ball, a popped group,
// a button); a frame that changed more is presented through SDL, whose round trip weighs little
// beside drawing that much. Used only inside the platform layer.

#include <memory>
#include <vector>

#include "platform/render/pixel_rect.h"

struct SDL_Window;
struct SDL_Surface;

class X11ShmPresenter {
 public:
  // A presenter for `window`, or nullptr where the window is not on X11, the server has no
  // shared memory (a remote one), or the window's pixels are not the surface's format; the
  // caller then presents through SDL.
  static std::unique_ptr<X11ShmPresenter> Open(SDL_Window* window);
  X11ShmPresenter(const X11ShmPresenter&) = delete;
  X11ShmPresenter& operator=(const X11ShmPresenter&) = delete;
  ~X11ShmPresenter();

  enum class Result {
    kPresented,
    // More pixels changed than the shared image holds: present them through SDL (puts made here
    // earlier have been read, so they cannot land over SDL's).
    kTooLarge,
    // No shared image could be made (logged): present through SDL from now on.
    kFailed,
  };
  // Shows `rects` of `surface` (the window surface, drawn and flushed) in the window.
  Result Present(const SDL_Surface& surface, const std::vector<PixelRect>& rects);

  // Pixels the shared image holds for a window of that size.
  static int StagingPixels(int windowWidth, int windowHeight);

 private:
  struct Connection;
  struct SharedImage;
  explicit X11ShmPresenter(std::unique_ptr<Connection> connection);
  bool HasImageFor(const SDL_Surface& surface);
  // Waits for the server to have read the image since the last put (at once, mostly).
  void AwaitCompletion();
  void ReleaseImage();

  std::unique_ptr<Connection> connection_;
  std::unique_ptr<SharedImage> image_;
  bool putPending_ = false;
};

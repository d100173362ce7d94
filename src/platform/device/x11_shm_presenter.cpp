/*
 * Puts changed rectangles on an X11 window through a shared memory image, over a connection
 * separate from SDL's. Open makes the connection and its graphics context; the image is made by
 * the first Present and again when the window size calls for another. Each Present waits until the
 * server has finished with the previous put, packs the rectangles into the image, queues one put
 * for each and flushes without waiting for an answer. putPending_ carries that unfinished put from
 * one call to the next, and it must be settled before the image is written or released. Builds
 * without the presenter get stubs that open nothing.
 */
#include "platform/device/x11_shm_presenter.h"

#include "platform/base/log.h"

#ifdef HEXPOP_X11_PRESENTER
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <optional>

#include "platform/device/pixel_rect_copy.h"

struct X11ShmPresenter::Connection {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  int completionEvent = 0;

  // Runs on Open's early returns too, so either handle may still be null. The context goes first
  // because freeing it needs the open display.
  ~Connection() {
    if (gc) XFreeGC(display, gc);
    if (display) XCloseDisplay(display);
  }
};

// Records how far setup got, so that ReleaseImage undoes only what was done: segment.shmaddr is
// set while this process has the memory mapped, attached while the server has.
struct X11ShmPresenter::SharedImage {
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;
};

namespace {
// A global, because Xlib passes an error handler nothing of the caller's own.
bool g_attachFailed = false;
int NoteAttachFailure(Display*, XErrorEvent*) {
  g_attachFailed = true;
  return 0;
}

// Attaches the segment on the server; an error (a server that cannot share memory with us)
// is caught here rather than ending the program.
bool AttachOnServer(Display* display, XShmSegmentInfo& segment) {
  g_attachFailed = false;
  auto previous = XSetErrorHandler(NoteAttachFailure);
  XShmAttach(display, &segment);
  // XShmAttach only queues a request, and its error would arrive later. The sync brings it in
  // while NoteAttachFailure is still installed; without it the flag would be read too early and
  // the previous handler would get the error.
  XSync(display, False);
  XSetErrorHandler(previous);
  return !g_attachFailed;
}

// Whether the server's image holds pixels laid out as the surface's.
bool SameLayout(const XImage& image, const SDL_Surface& surface) {
  // Rectangles go to the server without any pixel conversion, so depth, byte order and all three
  // colour masks have to agree.
  const SDL_PixelFormat& format = *surface.format;
  constexpr int kHostOrder = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
  return image.bits_per_pixel == format.BitsPerPixel && image.byte_order == kHostOrder &&
         image.red_mask == format.Rmask && image.green_mask == format.Gmask &&
         image.blue_mask == format.Bmask;
}
}  // namespace

std::unique_ptr<X11ShmPresenter> X11ShmPresenter::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // The window's requests may still wait in SDL's buffer: the server must know the window before
  // another connection names it.
  XSync(info.info.x11.display, False);
  // From here on, each early return destroys this object, which closes the display again.
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(DisplayString(info.info.x11.display));
  if (!connection->display || !XShmQueryExtension(connection->display)) return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(connection->display, info.info.x11.window, &attributes)) return nullptr;
  connection->window = info.info.x11.window;
  connection->visual = attributes.visual;
  // The image is created with the window's own depth, since the server rejects a put whose depth
  // differs from the window's.
  connection->depth = attributes.depth;
  XGCValues values{};
  values.graphics_exposures = False;
  connection->gc = XCreateGC(connection->display, connection->window, GCGraphicsExposures, &values);
  // The server assigns the extension's event numbers, so the completion's type is known only once
  // connected.
  connection->completionEvent = XShmGetEventBase(connection->display) + ShmCompletion;
  return std::unique_ptr<X11ShmPresenter>(new X11ShmPresenter(std::move(connection)));
}

X11ShmPresenter::X11ShmPresenter(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

X11ShmPresenter::~X11ShmPresenter() {
  // Done in the body, while connection_ still exists: waiting and detaching both need its display.
  ReleaseImage();
}

namespace {
// Rows of the shared image, as wide as the window.
int StagingRows(int windowHeight) {
  constexpr int kShareOfWindow = 4;
  // A window 600 high gets 150 rows, so at 800 wide the image holds 120000 pixels. Heights below 4
  // divide to 0 and are raised to one row.
  return std::max(1, windowHeight / kShareOfWindow);
}
}  // namespace

int X11ShmPresenter::StagingPixels(int windowWidth, int windowHeight) {
  return windowWidth * StagingRows(windowHeight);
}

X11ShmPresenter::Result X11ShmPresenter::Present(const SDL_Surface& surface,
                                                 const std::vector<PixelRect>& rects) {
  if (!HasImageFor(surface)) return Result::kFailed;
  // Comes before packing, which overwrites pixels the server may still be reading for the last
  // put. It also means that a kTooLarge result leaves no put of ours outstanding.
  AwaitCompletion();
  XImage& image = *image_->image;
  const int bytesPerPixel = surface.format->BytesPerPixel;
  const PixelPlane from{static_cast<uint8_t*>(surface.pixels), surface.pitch, surface.w, surface.h,
                        bytesPerPixel};
  const StagingBytes staging{reinterpret_cast<uint8_t*>(image.data),
                             static_cast<size_t>(image.bytes_per_line) * image.height,
                             image.bitmap_pad / 8};
  const std::optional<std::vector<PackedRect>> packed = PackPixelRects(from, staging, rects);
  if (!packed) return Result::kTooLarge;
  for (size_t i = 0; i < packed->size(); ++i) {
    const auto& [r, offset, pitch] = (*packed)[i];
    // The server reads an image of the segment from its offset: one of the rectangle's size.
    XImage part = image;
    // Only this local header is narrowed to the rectangle; the shared image keeps its full size,
    // which HasImageFor compares on the next call.
    part.width = r.width;
    part.height = r.height;
    part.bytes_per_line = pitch;
    // Xlib sends the server the distance of data from the segment's start, so the pointer must
    // stay inside the mapped segment.
    part.data = image.data + offset;
    // Only the last put asks for a completion: the server handles them in order.
    const bool last = i + 1 == packed->size();
    XShmPutImage(connection_->display, connection_->window, connection_->gc, &part, 0, 0, r.x, r.y,
                 static_cast<unsigned>(r.width), static_cast<unsigned>(r.height),
                 last ? True : False);
  }
  // Without a put no completion will come, so setting putPending_ here would make the next
  // AwaitCompletion block forever.
  if (packed->empty()) return Result::kPresented;
  putPending_ = true;
  // Sends the queued puts without waiting for a reply; left in Xlib's buffer they might not reach
  // the screen until the next call.
  XFlush(connection_->display);
  return Result::kPresented;
}

// Makes sure image_ fits the surface, replacing it after a size change. Failures leave image_
// empty, so an image found here is mapped and attached.
bool X11ShmPresenter::HasImageFor(const SDL_Surface& surface) {
  const int rows = StagingRows(surface.h);
  if (image_ && image_->image->width == surface.w && image_->image->height == rows) return true;
  ReleaseImage();
  auto shared = std::make_unique<SharedImage>();
  Connection& c = *connection_;
  // Created without data: this call only works out the layout, and the resulting bytes_per_line
  // gives the segment's size below.
  shared->image = XShmCreateImage(c.display, c.visual, static_cast<unsigned>(c.depth), ZPixmap,
                                  nullptr, &shared->segment, static_cast<unsigned>(surface.w),
                                  static_cast<unsigned>(rows));
  if (!shared->image) return false;
  image_ = std::move(shared);
  XShmSegmentInfo& segment = image_->segment;
  XImage& image = *image_->image;
  if (!SameLayout(image, surface)) {
    debug::Log("window pixels differ from the server's image; presenting through SDL");
    ReleaseImage();
    return false;
  }
  segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image.bytes_per_line) * image.height,
                         IPC_CREAT | 0600);
  if (segment.shmid < 0) {
    ReleaseImage();
    return false;
  }
  segment.shmaddr = image.data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  // Asks the server for a read-only mapping, enough for puts, which only read the image.
  segment.readOnly = True;
  const bool mapped = segment.shmaddr != reinterpret_cast<char*>(-1);
  image_->attached = mapped && AttachOnServer(c.display, segment);
  // Marked for removal now: it goes once both sides have let go, even if the game dies.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  // shmat reports failure as -1, not null; cleared here so that ReleaseImage does not try to unmap
  // it.
  if (!mapped) segment.shmaddr = image.data = nullptr;
  if (!image_->attached) {
    debug::Log("the X server cannot share the window's image; presenting through SDL");
    ReleaseImage();
    return false;
  }
  return true;
}

void X11ShmPresenter::AwaitCompletion() {
  // At most one completion is outstanding, as only the last put of a Present asks for one. Other
  // events on this connection are dropped.
  while (putPending_) {
    XEvent event;
    XNextEvent(connection_->display, &event);
    if (event.type == connection_->completionEvent) putPending_ = false;
  }
}

void X11ShmPresenter::ReleaseImage() {
  if (!image_) return;
  // The server may still be reading the segment for the last put.
  AwaitCompletion();
  XShmSegmentInfo& segment = image_->segment;
  if (image_->attached) {
    XShmDetach(connection_->display, &segment);
    // Has the server carry out the detach before the memory is unmapped on this side.
    XSync(connection_->display, False);
  }
  if (segment.shmaddr) shmdt(segment.shmaddr);
  // The image's own data is the shared segment, which XDestroyImage of a shared image leaves.
  image_->image->data = nullptr;
  XDestroyImage(image_->image);
  image_.reset();
}

#else
// Empty but complete types, which the unique_ptr members need in order to delete them.
struct X11ShmPresenter::Connection {};
struct X11ShmPresenter::SharedImage {};

std::unique_ptr<X11ShmPresenter> X11ShmPresenter::Open(SDL_Window*) {
  return nullptr;
}
X11ShmPresenter::X11ShmPresenter(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}
X11ShmPresenter::~X11ShmPresenter() = default;
X11ShmPresenter::Result X11ShmPresenter::Present(const SDL_Surface&,
                                                 const std::vector<PixelRect>&) {
  return Result::kFailed;
}
#endif

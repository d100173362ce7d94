#pragma once
// Size of the drawing surface in pixels (the window's drawable size; headless: the configured
// window size), and the display's refresh rate. Pixel coordinates have their origin at the top-left
// corner, y down.

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // Set by the window backend when the window opens or is resized, and by the headless setup
  // from the engine configuration. Tests may set any size.
  static void SetSize(int width, int height);

  // Frames per second the display shows: the window's display mode, or 60 where it is not
  // known (a virtual X server, headless).
  static int refreshRate() { return refreshRate_; }
  static void SetRefreshRate(int hz);
  static constexpr int kUnknownRefreshRate = 60;

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
  static inline int refreshRate_ = kUnknownRefreshRate;
};

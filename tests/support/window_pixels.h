#pragma once
// Checks that the picture a window shows, built frame by frame from partial redraws, equals the
// same frame drawn whole (the window's screenshot path draws every layer again).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/device/sdl_window_system.h"
#include "platform/raster/image_pixels.h"
#include "support/pixel_difference.h"

// `folder` takes the whole frame's PNG.
inline testing::AssertionResult ShownEqualsWholeFrame(SdlWindowSystem& window,
                                                      const std::filesystem::path& folder) {
  const auto partial = window.ShownPixels();
  if (!partial) return testing::AssertionFailure() << "the window's pixels cannot be read";
  const std::string path = (folder / "whole.png").string();
  if (!window.SaveFrame(path)) return testing::AssertionFailure() << "cannot save " << path;
  const auto whole = DecodeImageFile(path);
  if (!whole) return testing::AssertionFailure() << "cannot read " << path << " back";
  return SamePixels(*partial, *whole);
}

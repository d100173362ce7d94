#pragma once
// How many frames the open window drew and how many it skipped because nothing had changed.

#include <cstdint>
#include <optional>

struct WindowFrames {
  int64_t drawn = 0;
  int64_t skipped = 0;
};

// Nothing when no window is open (a headless run).
std::optional<WindowFrames> CountWindowFrames();

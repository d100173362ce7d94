#pragma once
// How many frames the open window drew and how many it skipped because nothing had changed; of
// those, how many stood still by the drawing revision (not even recorded), and with the drawing
// verification on, how many changed while it stood still.

#include <cstdint>
#include <optional>

struct WindowFrames {
  int64_t drawn = 0;
  int64_t skipped = 0;
  int64_t unchanged = 0;
  std::optional<int64_t> missedChanges;  // only while verifying
};

// Nothing when no window is open (a headless run).
std::optional<WindowFrames> CountWindowFrames();

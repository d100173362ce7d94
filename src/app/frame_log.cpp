#include "app/frame_log.h"

#include <fstream>

#include "platform/base/log.h"

void FrameLog::Add(float intervalSeconds, double workSeconds) {
  if (enabled()) frames_.push_back({intervalSeconds * 1000.0, workSeconds * 1000.0});
}

bool FrameLog::Write() const {
  if (!enabled()) return true;
  std::ofstream out(path_);
  out << "interval_ms work_ms\n";
  for (const auto& [interval, work] : frames_) out << interval << ' ' << work << '\n';
  // A full device reports its error only when the buffer is written out at close.
  out.close();
  if (out) return true;
  debug::LogError("could not write the frame log " + path_);
  return false;
}

#include "app/frame_log.h"

#include <fstream>

#include "platform/base/log.h"

void FrameLog::Add(float intervalSeconds, double workSeconds) {
  if (enabled()) frames_.push_back({intervalSeconds * 1000.0, workSeconds * 1000.0});
}

void FrameLog::Write() const {
  if (!enabled()) return;
  std::ofstream out(path_);
  out << "interval_ms work_ms\n";
  for (const auto& [interval, work] : frames_) out << interval << ' ' << work << '\n';
  if (!out) debug::LogError("could not write the frame log " + path_);
}

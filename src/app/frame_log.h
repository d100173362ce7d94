#pragma once
// Per-frame timings for performance runs: the real interval between frames and the part of it
// spent running the frame (the rest is pacing sleep), written as a small table at the end.

#include <string>
#include <utility>
#include <vector>

class FrameLog {
 public:
  // An empty path logs nothing.
  explicit FrameLog(std::string path) : path_(std::move(path)) {}
  bool enabled() const { return !path_.empty(); }
  void Add(float intervalSeconds, double workSeconds);
  // False (logged) when the file could not be written whole.
  bool Write() const;

 private:
  std::string path_;
  std::vector<std::pair<double, double>> frames_;
};

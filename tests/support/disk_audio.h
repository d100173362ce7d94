#pragma once
// Lets a test hear the mix: opens the engine's sound device on SDL's disk driver, which writes
// everything it mixes (44.1 kHz, 16-bit stereo) to a file, and reads spans of that file back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class AudioSystem;

class DiskAudio {
 public:
  static constexpr size_t kBytesPerSecond = 44100 * 4;

  // Points the disk driver at `file` and opens `audio`'s device; false if it would not open.
  static bool Open(AudioSystem& audio, const std::string& file);
  // Puts the driver back to the tests' silent default.
  static void Close();

  explicit DiskAudio(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }
  // Bytes written so far.
  size_t written() const;
  // Waits (up to 10 s) until `bytes` bytes from `from` are written and returns their samples;
  // empty if the device stopped writing.
  std::vector<int16_t> Read(size_t from, size_t bytes) const;
  // The loudest sample's magnitude.
  static int Peak(const std::vector<int16_t>& samples);

 private:
  std::string file_;
};

/*
 * Records the mix through SDL's disk driver and reads it back while the device may still be
 * writing. Open and Close steer SDL by environment variables, which therefore must be set before
 * the device opens.
 */
#include "support/disk_audio.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/audio_system.h"

namespace fs = std::filesystem;

bool DiskAudio::Open(AudioSystem& audio, const std::string& file) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  return audio.OpenDevice();
}

void DiskAudio::Close() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_DISKAUDIOFILE");
}

size_t DiskAudio::written() const {
  // With the error_code overload a file not yet made counts as 0 bytes instead of throwing.
  std::error_code error;
  const auto size = fs::file_size(file_, error);
  return error ? 0 : static_cast<size_t>(size);
}

std::vector<int16_t> DiskAudio::Read(size_t from, size_t bytes) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (written() < from + bytes) {
    if (std::chrono::steady_clock::now() > deadline) return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::ifstream in(file_, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(from));
  // `bytes` must be even: 176400 bytes, one second, give 88200 samples, left and right in turn.
  std::vector<int16_t> samples(bytes / sizeof(int16_t));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
  return samples;
}

int DiskAudio::Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

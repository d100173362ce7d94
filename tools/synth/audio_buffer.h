// Rendered sound: interleaved float samples in [-1, 1].
#pragma once

#include <cstddef>
#include <vector>

namespace hexpop::synth {

constexpr int kSampleRate = 44100;

struct AudioBuffer {
  int channels = 1;
  int sampleRate = kSampleRate;
  std::vector<float> samples;  // frame-major: L R L R ... for stereo

  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

}  // namespace hexpop::synth

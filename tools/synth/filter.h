// A state-variable filter (topology-preserving form) whose cutoff may change every sample.
#pragma once

namespace hexpop::synth {

class Filter {
 public:
  enum class Mode { kLowpass, kHighpass };

  Filter(Mode mode, double sampleRate) : mode_(mode), sampleRate_(sampleRate) {}

  // Filters one sample at `cutoff` Hz, with a gentle resonance (Butterworth Q).
  double Process(double input, double cutoff);

 private:
  Mode mode_;
  double sampleRate_;
  double cutoff_ = -1.0;
  double g_ = 0.0;
  double low_ = 0.0;
  double band_ = 0.0;
};

}  // namespace hexpop::synth

#include "space.h"

#include <array>
#include <cmath>
#include <vector>

namespace hexpop::synth {
namespace {

// A delay line read `length` samples behind the write position.
class DelayLine {
 public:
  explicit DelayLine(size_t length) : buffer_(length, 0.0) {}

  double Read() const { return buffer_[pos_]; }

  void Write(double value) {
    buffer_[pos_] = value;
    pos_ = (pos_ + 1) % buffer_.size();
  }

 private:
  std::vector<double> buffer_;
  size_t pos_ = 0;
};

class Echo {
 public:
  Echo(double delay, double feedback) : line_(size_t(delay * kSampleRate)), feedback_(feedback) {}

  double Process(double input) {
    const double wet = line_.Read();
    line_.Write(input + wet * feedback_);
    return wet;
  }

 private:
  DelayLine line_;
  double feedback_;
};

// A feedback comb with a damped (low-passed) loop.
class Comb {
 public:
  Comb(size_t length, double feedback) : line_(length), feedback_(feedback) {}

  double Process(double input) {
    const double out = line_.Read();
    damped_ = out * 0.7 + damped_ * 0.3;
    line_.Write(input + damped_ * feedback_);
    return out;
  }

 private:
  DelayLine line_;
  double feedback_;
  double damped_ = 0.0;
};

class Allpass {
 public:
  explicit Allpass(size_t length) : line_(length) {}

  double Process(double input) {
    const double delayed = line_.Read();
    line_.Write(input + delayed * 0.5);
    return delayed - input;
  }

 private:
  DelayLine line_;
};

// A small Schroeder reverb: four parallel combs into two allpasses. `spread` detunes the
// delay lengths so the two stereo channels decorrelate.
class Reverb {
 public:
  Reverb(double room, size_t spread)
      : combs_{Comb(1116 + spread, Feedback(room)), Comb(1188 + spread, Feedback(room)),
               Comb(1277 + spread, Feedback(room)), Comb(1356 + spread, Feedback(room))},
        allpasses_{Allpass(556 + spread), Allpass(441 + spread)} {}

  double Process(double input) {
    double sum = 0.0;
    for (Comb& comb : combs_) sum += comb.Process(input * 0.25);
    for (Allpass& allpass : allpasses_) sum = allpass.Process(sum);
    return sum;
  }

 private:
  static double Feedback(double room) { return 0.7 + 0.26 * room; }

  std::array<Comb, 4> combs_;
  std::array<Allpass, 2> allpasses_;
};

// The wet signal of one channel for one input sample.
class ChannelSpace {
 public:
  ChannelSpace(const Space& space, int channel)
      : space_(space),
        echo_(space.echoDelay > 0.0 ? space.echoDelay : 0.01, space.echoFeedback),
        reverb_(space.reverbRoom, static_cast<size_t>(channel) * 23) {}

  double Wet(double dry) {
    double wet = 0.0;
    if (space_.echoDelay > 0.0) wet += echo_.Process(dry) * space_.echoMix;
    if (space_.reverbMix > 0.0) wet += reverb_.Process(dry) * space_.reverbMix;
    return wet;
  }

 private:
  const Space& space_;
  Echo echo_;
  Reverb reverb_;
};

}  // namespace

void ApplySpace(const Space& space, AudioBuffer& buffer, bool looped) {
  if (space.echoDelay <= 0.0 && space.reverbMix <= 0.0) return;
  const size_t frames = buffer.frames();
  for (int channel = 0; channel < buffer.channels; ++channel) {
    ChannelSpace processor(space, channel);
    std::vector<double> dry(frames);
    for (size_t i = 0; i < frames; ++i) dry[i] = buffer.samples[i * buffer.channels + channel];
    // A loop is run through once to fill the delay lines with its own end, then for real.
    if (looped) {
      for (double sample : dry) processor.Wet(sample);
    }
    for (size_t i = 0; i < frames; ++i) {
      buffer.samples[i * buffer.channels + channel] += static_cast<float>(processor.Wet(dry[i]));
    }
  }
}

}  // namespace hexpop::synth

// The parsed form of a sound recipe: either a sound effect made of layers,
// or a piece of music made of instruments, patterns, sections and a song order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hexpop::synth {

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };

// A value that may sweep from one end to the other over a voice's life.
struct Sweep {
  double from = 0.0;
  double to = 0.0;
};

// Everything that shapes one sounding voice, shared by effect layers and instruments.
struct VoiceShape {
  Wave wave = Wave::kSine;
  double volume = 1.0;
  double attack = 0.005;   // seconds of linear rise
  double decay = 0.0;      // time constant of the exponential fall after the attack; 0 holds
  double release = 0.01;   // seconds of linear fall at the very end
  double detuneCents = 0;  // a second oscillator this far above the first, for width
  double fmRatio = 0.0;    // modulator frequency / carrier frequency; 0 is off
  double fmIndex = 0.0;    // modulation depth in radians, scaled by the envelope
  double vibratoRate = 0.0;
  double vibratoDepth = 0.0;      // semitones
  double gateRate = 0.0;          // random on/off bursts per second (crackle); 0 is off
  double glideTime = 0.0;         // seconds the pitch sweep takes; 0 is the whole voice
  std::optional<Sweep> pitch;     // a fixed pitch (Hz) that ignores the played note
  std::optional<Sweep> lowpass;   // cutoff Hz
  std::optional<Sweep> highpass;  // cutoff Hz
  double pan = 0.0;               // -1 left .. 1 right (music only)
};

// Master echo and reverb, applied to the whole mix.
struct Space {
  double echoDelay = 0.0;  // seconds; 0 is off
  double echoFeedback = 0.0;
  double echoMix = 0.0;
  double reverbMix = 0.0;  // 0 is off
  double reverbRoom = 0.5;
};

// One layer of a sound effect: a voice placed on the effect's time line.
struct Layer {
  VoiceShape shape;
  Sweep freq{440.0, 440.0};
  double at = 0.0;
  double length = 0.1;
  int line = 0;  // recipe line, seeds the layer's noise
};

struct Instrument {
  std::string name;
  VoiceShape shape;
  int line = 0;
};

// One note (or chord, or drum hit) of a pattern.
struct Note {
  std::vector<double> freqs;  // empty for a rest; a single 0 for a hit at the fixed pitch
  double beats = 1.0;
  double velocity = 1.0;
};

struct Pattern {
  std::string name;
  std::string instrument;
  std::vector<Note> notes;
  double beats = 0.0;
};

// A pattern played in a section, on its own instrument or on another one.
struct PatternUse {
  std::string pattern;
  std::string instrument;
};

struct Section {
  std::string name;
  std::vector<PatternUse> parts;
};

struct Music {
  double tempo = 120.0;  // beats per minute
  int beatsPerBar = 4;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::map<std::string, Section> sections;
  std::vector<std::string> song;
};

struct Recipe {
  std::string fileName;
  double peakDb = -1.0;  // the loudest sample after normalising, in dBFS
  double fadeIn = 0.002;
  double fadeOut = 0.005;
  std::optional<double> length;  // effect length in seconds; default: the end of the last layer
  Space space;
  std::vector<Layer> layers;   // a sound effect when not empty
  std::optional<Music> music;  // a music track when set
};

}  // namespace hexpop::synth

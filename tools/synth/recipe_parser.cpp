/*
 * Turns recipe text into a Recipe in a single pass from top to bottom. Each line loses its
 * comment, is cut into words and goes to the handler for its first word, which checks the values
 * and stores them. Names are looked up at once, so instruments must come before the patterns that
 * use them, patterns before sections and sections before the song. The first music directive
 * creates music_, after which effect directives are refused, and the other way round. Finish
 * checks that the recipe is complete; a fault on the way throws and yields no recipe.
 */
#include "recipe_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "pitch.h"
#include "recipe_error.h"

namespace hexpop::synth {
namespace {

// Bounds in Hz for typed frequencies, fixed pitches and filter cutoffs; both ends of a sweep are
// checked against them.
constexpr double kMinHz = 20.0;
constexpr double kMaxHz = 20000.0;

// The words are views into `line`, so they are good only while its text lives. A carriage return
// counts as space, which lets CRLF line ends through.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos]))) ++pos;
    size_t end = pos;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    if (end > pos) words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// A comment runs from a '#' that begins a word to the end of the line ("C#5" is a note).
size_t CommentStart(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
      return i;
    }
  }
  return line.size();
}

// Parses one recipe line by line; every fault throws with the current line.
class RecipeParser {
 public:
  explicit RecipeParser(const std::string& fileName) { recipe_.fileName = fileName; }

  Recipe Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string raw;
    while (std::getline(lines, raw)) {
      ++line_;
      std::string_view content = raw;
      // `raw` is overwritten by the next getline, so handlers must copy into strings the names
      // they keep.
      content = content.substr(0, CommentStart(content));
      std::vector<std::string_view> words = SplitWords(content);
      if (!words.empty()) ParseLine(words);
    }
    Finish();
    // A member is not moved by a plain return, so the move is spelled out; it leaves the parser
    // spent after one call.
    return std::move(recipe_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw RecipeError(recipe_.fileName, line_, message);
  }

  double Number(std::string_view text) const {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use; asking for the end of the text makes
    // "0.5s" an error instead of 0.5.
    if (error != std::errc() || end != text.data() + text.size()) {
      Fail("'" + std::string(text) + "' is not a number");
    }
    return value;
  }

  double NumberIn(std::string_view text, double low, double high, std::string_view what) const {
    const double value = Number(text);
    if (value < low || value > high) {
      std::ostringstream message;
      message << what << " " << value << " is outside " << low << " .. " << high;
      Fail(message.str());
    }
    return value;
  }

  // "a" or "a:b", both ends in [low, high].
  Sweep SweepIn(std::string_view text, double low, double high, std::string_view what) const {
    // Without a colon, substr(0, npos) is the whole text and both ends get the same value.
    // "200:800:50" fails, because "800:50" is not a number.
    const size_t colon = text.find(':');
    const double from = NumberIn(text.substr(0, colon), low, high, what);
    if (colon == std::string_view::npos) return {from, from};
    return {from, NumberIn(text.substr(colon + 1), low, high, what)};
  }

  // Borrows the a:b form for two unrelated values, which therefore share the range 0 .. `high`:
  // fm=2:3 gives ratio 2 and index 3.
  std::pair<double, double> PairIn(std::string_view text, double high, std::string_view what) {
    const Sweep pair = SweepIn(text, 0.0, high, what);
    return {pair.from, pair.to};
  }

  Wave WaveNamed(std::string_view name) const {
    static const std::unordered_map<std::string_view, Wave> kWaves = {{"sine", Wave::kSine},
                                                                      {"triangle", Wave::kTriangle},
                                                                      {"square", Wave::kSquare},
                                                                      {"saw", Wave::kSaw},
                                                                      {"noise", Wave::kNoise}};
    auto it = kWaves.find(name);
    if (it == kWaves.end()) Fail("unknown wave '" + std::string(name) + "'");
    return it->second;
  }

  // Splits "key=value" words and hands each to `apply`, which returns false for unknown keys.
  void ForEachSetting(const std::vector<std::string_view>& words, size_t first,
                      const std::function<bool(std::string_view, std::string_view)>& apply) {
    for (size_t i = first; i < words.size(); ++i) {
      // Splits at the first '='. An empty key or an empty value fails here; a key given twice
      // keeps the later value, as the setters simply assign.
      const size_t equals = words[i].find('=');
      if (equals == std::string_view::npos || equals == 0 || equals + 1 == words[i].size()) {
        Fail("expected key=value, got '" + std::string(words[i]) + "'");
      }
      const std::string_view key = words[i].substr(0, equals);
      if (!apply(key, words[i].substr(equals + 1))) Fail("unknown key '" + std::string(key) + "'");
    }
  }

  struct NumberSetting {
    std::string_view key;
    double* target;
    double low;
    double high;
    std::string_view what;
  };

  // A line of only numeric key=value settings, each within its range.
  void ParseNumberSettings(const std::vector<std::string_view>& words,
                           std::initializer_list<NumberSetting> settings) {
    // A matching key writes straight through its pointer, so settings the line does not name keep
    // their present value.
    ForEachSetting(words, 1, [&](std::string_view key, std::string_view value) {
      for (const NumberSetting& setting : settings) {
        if (setting.key != key) continue;
        *setting.target = NumberIn(value, setting.low, setting.high, setting.what);
        return true;
      }
      return false;
    });
  }

  // Shared by effect layers and instruments. It returns false for a key it does not know and
  // leaves the error to ForEachSetting.
  bool ApplyShapeSetting(VoiceShape& shape, std::string_view key, std::string_view value) {
    if (key == "wave") {
      shape.wave = WaveNamed(value);
    } else if (key == "vol") {
      shape.volume = NumberIn(value, 0.0, 4.0, "volume");
    } else if (key == "attack") {
      shape.attack = NumberIn(value, 0.0, 10.0, "attack");
    } else if (key == "decay") {
      shape.decay = NumberIn(value, 0.0, 60.0, "decay");
    } else if (key == "release") {
      shape.release = NumberIn(value, 0.0, 10.0, "release");
    } else if (key == "detune") {
      shape.detuneCents = NumberIn(value, -100.0, 100.0, "detune");
    } else if (key == "fm") {
      std::tie(shape.fmRatio, shape.fmIndex) = PairIn(value, 20.0, "fm");
    } else if (key == "vibrato") {
      std::tie(shape.vibratoRate, shape.vibratoDepth) = PairIn(value, 100.0, "vibrato");
    } else if (key == "gate") {
      shape.gateRate = NumberIn(value, 0.0, 2000.0, "gate rate");
    } else if (key == "glide") {
      shape.glideTime = NumberIn(value, 0.0, 60.0, "glide");
    } else if (key == "pitch") {
      shape.pitch = SweepIn(value, kMinHz, kMaxHz, "pitch");
    } else if (key == "lp") {
      shape.lowpass = SweepIn(value, kMinHz, kMaxHz, "lowpass");
    } else if (key == "hp") {
      shape.highpass = SweepIn(value, kMinHz, kMaxHz, "highpass");
    } else if (key == "pan") {
      // ParseInstrument creates music_ before it reads settings and ParseTone refuses to run once
      // music_ exists, so music_ tells the two callers apart.
      if (!music_) Fail("pan is for music instruments only");
      shape.pan = NumberIn(value, -1.0, 1.0, "pan");
    } else {
      return false;
    }
    return true;
  }

  // `count` includes the directive itself: a count of 2 is reported as 1 value.
  void ExpectCount(const std::vector<std::string_view>& words, size_t count) const {
    if (words.size() != count) {
      Fail("'" + std::string(words[0]) + "' takes " + std::to_string(count - 1) + " value(s)");
    }
  }

  // A table of member functions picks the handler. "tone" and "noise" share one, which looks at
  // words[0] again to tell them apart.
  void ParseLine(const std::vector<std::string_view>& words) {
    using Handler = void (RecipeParser::*)(const std::vector<std::string_view>&);
    static const std::unordered_map<std::string_view, Handler> kHandlers = {
        {"peak", &RecipeParser::ParsePeak},       {"fade", &RecipeParser::ParseFade},
        {"length", &RecipeParser::ParseLength},   {"echo", &RecipeParser::ParseEcho},
        {"reverb", &RecipeParser::ParseReverb},   {"tone", &RecipeParser::ParseTone},
        {"noise", &RecipeParser::ParseTone},      {"tempo", &RecipeParser::ParseTempo},
        {"meter", &RecipeParser::ParseMeter},     {"instrument", &RecipeParser::ParseInstrument},
        {"pattern", &RecipeParser::ParsePattern}, {"section", &RecipeParser::ParseSection},
        {"song", &RecipeParser::ParseSong}};
    auto it = kHandlers.find(words[0]);
    if (it == kHandlers.end()) Fail("unknown directive '" + std::string(words[0]) + "'");
    (this->*(it->second))(words);
  }

  void ParsePeak(const std::vector<std::string_view>& words) {
    ExpectCount(words, 2);
    // The upper bound of -0.1 dB keeps the peak at about 0.989, just under full scale.
    recipe_.peakDb = NumberIn(words[1], -40.0, -0.1, "peak dBFS");
  }

  void ParseFade(const std::vector<std::string_view>& words) {
    ParseNumberSettings(words, {{"in", &recipe_.fadeIn, 0.0005, 1.0, "fade in"},
                                {"out", &recipe_.fadeOut, 0.0005, 5.0, "fade out"}});
  }

  void ParseLength(const std::vector<std::string_view>& words) {
    ExpectCount(words, 2);
    // A length alone already marks the recipe as an effect: RequireMusic tests for it as well as
    // for layers.
    RequireEffect(words[0]);
    recipe_.length = NumberIn(words[1], 0.01, 30.0, "length");
  }

  void ParseEcho(const std::vector<std::string_view>& words) {
    Space& space = recipe_.space;
    ParseNumberSettings(words, {{"delay", &space.echoDelay, 0.01, 2.0, "echo delay"},
                                {"feedback", &space.echoFeedback, 0.0, 0.9, "echo feedback"},
                                {"mix", &space.echoMix, 0.0, 1.0, "echo mix"}});
    // The smallest delay accepted is 0.01, so 0 here means that no echo line has set one.
    if (space.echoDelay <= 0.0) Fail("echo needs delay=seconds");
  }

  void ParseReverb(const std::vector<std::string_view>& words) {
    ParseNumberSettings(words, {{"mix", &recipe_.space.reverbMix, 0.0, 1.0, "reverb mix"},
                                {"room", &recipe_.space.reverbRoom, 0.0, 1.0, "reverb room"}});
  }

  void RequireEffect(std::string_view directive) const {
    if (music_) Fail("'" + std::string(directive) + "' belongs to effects, not music");
  }

  // Creates the music on first use. Tempo, meter, instrument, pattern, section and song come
  // through here, so whichever is first settles the kind of recipe; peak, fade, echo and reverb
  // leave it open.
  Music& RequireMusic(std::string_view directive) {
    if (!recipe_.layers.empty() || recipe_.length) {
      Fail("'" + std::string(directive) + "' belongs to music, not effects");
    }
    if (!music_) music_.emplace();
    return *music_;
  }

  void ParseTone(const std::vector<std::string_view>& words) {
    RequireEffect(words[0]);
    Layer layer;
    layer.line = line_;
    // Set before the settings are read, so a wave= on the same line still wins.
    if (words[0] == "noise") layer.shape.wave = Wave::kNoise;
    bool hasFreq = false;
    bool hasLength = false;
    ForEachSetting(words, 1, [&](std::string_view key, std::string_view value) {
      if (key == "freq") {
        layer.freq = SweepIn(value, kMinHz, kMaxHz, "frequency");
        hasFreq = true;
      } else if (key == "at") {
        layer.at = NumberIn(value, 0.0, 30.0, "start");
      } else if (key == "len") {
        layer.length = NumberIn(value, 0.001, 30.0, "length");
        hasLength = true;
      } else {
        return ApplyShapeSetting(layer.shape, key, value);
      }
      return true;
    });
    // Layer has a default length, yet a recipe must state one; the flag tells a stated value from
    // the default.
    if (!hasLength) Fail("a layer needs len=seconds");
    // Noise needs no frequency and a fixed pitch= stands in for one. The test waits until the
    // settings are read because wave= and pitch= may come anywhere on the line.
    if (!hasFreq && layer.shape.wave != Wave::kNoise && !layer.shape.pitch) {
      Fail("a tone needs freq=Hz or freq=from:to");
    }
    recipe_.layers.push_back(layer);
  }

  void ParseTempo(const std::vector<std::string_view>& words) {
    ExpectCount(words, 2);
    RequireMusic(words[0]).tempo = NumberIn(words[1], 30.0, 300.0, "tempo");
  }

  void ParseMeter(const std::vector<std::string_view>& words) {
    ExpectCount(words, 2);
    RequireMusic(words[0]).beatsPerBar = static_cast<int>(NumberIn(words[1], 1, 16, "meter"));
  }

  void RequireName(const std::vector<std::string_view>& words, size_t count) const {
    if (words.size() < count) Fail("'" + std::string(words[0]) + "' needs a name");
  }

  void ParseInstrument(const std::vector<std::string_view>& words) {
    Music& music = RequireMusic(words[0]);
    RequireName(words, 2);
    Instrument instrument;
    instrument.name = words[1];
    instrument.line = line_;
    if (music.instruments.count(instrument.name))
      Fail("instrument '" + instrument.name + "' again");
    ForEachSetting(words, 2, [&](std::string_view key, std::string_view value) {
      return ApplyShapeSetting(instrument.shape, key, value);
    });
    music.instruments[instrument.name] = instrument;
  }

  // Callers have already been through RequireMusic, so the call here only fetches the music and
  // the word "pattern" does not reach an error message.
  const Instrument& FindInstrument(const std::string& name) {
    auto it = RequireMusic("pattern").instruments.find(name);
    if (it == music_->instruments.end()) Fail("no instrument '" + name + "' declared above");
    return it->second;
  }

  // A later `pattern` line with the same name continues the pattern.
  void ParsePattern(const std::vector<std::string_view>& words) {
    Music& music = RequireMusic(words[0]);
    RequireName(words, 3);
    const std::string name(words[1]);
    const std::string instrument(words[2]);
    FindInstrument(instrument);
    // try_emplace leaves an existing pattern as it is, so a later line appends to its notes and
    // beats. That line must name the same instrument again, since the third word is read as one
    // either way.
    auto [it, fresh] = music.patterns.try_emplace(name);
    Pattern& pattern = it->second;
    if (fresh) {
      pattern.name = name;
      pattern.instrument = instrument;
    } else if (pattern.instrument != instrument) {
      Fail("pattern '" + name + "' was begun on instrument '" + pattern.instrument + "'");
    }
    for (size_t i = 3; i < words.size(); ++i) AddPatternToken(music, pattern, words[i]);
    CheckPlayable(pattern, FindInstrument(instrument));
  }

  // A hit `x` has no pitch of its own: its instrument must be noise or fix a pitch.
  void CheckPlayable(const Pattern& pattern, const Instrument& instrument) const {
    if (instrument.shape.pitch || instrument.shape.wave == Wave::kNoise) return;
    for (const Note& note : pattern.notes) {
      // ParseNote stores a hit as a single 0, while a rest has no entries and a named note is
      // above 0, so this picks out hits alone.
      if (note.freqs.size() == 1 && note.freqs[0] == 0.0) {
        Fail("pattern '" + pattern.name + "' has hits (x) but instrument '" + instrument.name +
             "' has no pitch=");
      }
    }
  }

  // "|" checks that a bar ends here; any other token is a note, chord, hit or rest.
  void AddPatternToken(const Music& music, Pattern& pattern, std::string_view token) {
    if (token == "|") {
      // Beats count from the start of the pattern, over its earlier lines too. With 4 beats to the
      // bar, 8 beats make 2 bars and pass, 7 make 1.75 and fail. The tolerance absorbs typed
      // thirds: twelve notes of 0.3333333 miss the bar by about 1e-7, but twelve of 0.333 miss it
      // by 0.001 and fail.
      const double bars = pattern.beats / music.beatsPerBar;
      if (std::abs(bars - std::round(bars)) > 1e-6) {
        Fail("bar line after " + FormatBeats(pattern.beats) + " beats, not a whole bar");
      }
      return;
    }
    Note note = ParseNote(token);
    pattern.beats += note.beats;
    pattern.notes.push_back(std::move(note));
  }

  static std::string FormatBeats(double beats) {
    std::ostringstream text;
    text << beats;
    return text.str();
  }

  // PITCHES[:BEATS][@VELOCITY]; PITCHES is r (rest), x (hit) or notes joined by '+'.
  Note ParseNote(std::string_view token) {
    Note note;
    note.beats = lastBeats_;
    const size_t at = token.find('@');
    if (at != std::string_view::npos) {
      note.velocity = NumberIn(token.substr(at + 1), 0.0, 2.0, "velocity");
      token = token.substr(0, at);
    }
    const size_t colon = token.find(':');
    if (colon != std::string_view::npos) {
      note.beats = NumberIn(token.substr(colon + 1), 1.0 / 64, 64.0, "note length");
      token = token.substr(0, colon);
    }
    // Done before the returns below, so rests and hits pass their length on too: in "C4:0.5 r D4"
    // all three last half a beat.
    lastBeats_ = note.beats;
    if (token == "r") return note;
    if (token == "x") {
      note.freqs.push_back(0.0);
      return note;
    }
    size_t start = 0;
    // For "C4+E4" `start` goes 0, 3, 6 and the loop ends, the size being 5. The <= matters for
    // "C4+": it gives one more round with an empty name, which fails, where < would accept the
    // token as C4.
    while (start <= token.size()) {
      const size_t plus = std::min(token.find('+', start), token.size());
      const std::string_view name = token.substr(start, plus - start);
      std::optional<double> freq = NoteFrequency(name);
      if (!freq) Fail("'" + std::string(name) + "' is not a note (like C4, F#5, Bb3), r or x");
      note.freqs.push_back(*freq);
      start = plus + 1;
    }
    return note;
  }

  // Parts are PATTERN or PATTERN>INSTRUMENT (the pattern played on another instrument).
  void ParseSection(const std::vector<std::string_view>& words) {
    Music& music = RequireMusic(words[0]);
    RequireName(words, 3);
    Section section;
    section.name = words[1];
    if (music.sections.count(section.name)) Fail("section '" + section.name + "' again");
    for (size_t i = 2; i < words.size(); ++i) {
      const std::string_view part = words[i];
      const size_t arrow = part.find('>');
      // With no '>' in the part, substr(0, npos) takes all of it as the pattern's name.
      PatternUse use{std::string(part.substr(0, arrow)), ""};
      auto pattern = music.patterns.find(use.pattern);
      if (pattern == music.patterns.end()) Fail("no pattern '" + use.pattern + "' declared above");
      use.instrument = arrow == std::string_view::npos ? pattern->second.instrument
                                                       : std::string(part.substr(arrow + 1));
      // The pattern has passed this check on its own instrument, but another one may lack a fixed
      // pitch, so the pair is tested again.
      CheckPlayable(pattern->second, FindInstrument(use.instrument));
      section.parts.push_back(use);
    }
    music.sections[section.name] = section;
  }

  void ParseSong(const std::vector<std::string_view>& words) {
    Music& music = RequireMusic(words[0]);
    // A song line must name at least one section, so an empty song means that none has been read
    // yet.
    if (!music.song.empty()) Fail("only one song line");
    RequireName(words, 2);
    for (size_t i = 1; i < words.size(); ++i) {
      const std::string name(words[i]);
      if (!music.sections.count(name)) Fail("no section '" + name + "' declared above");
      // Sections are kept by name in playing order, and the same one may appear more than once.
      music.song.push_back(name);
    }
  }

  // Runs after the last line, so a fault found here carries that line's number. A recipe with a
  // length but no layers fails as well.
  void Finish() {
    if (music_) {
      if (music_->song.empty()) Fail("music needs a song line");
      recipe_.music = std::move(music_);
    } else if (recipe_.layers.empty()) {
      Fail("no tone or noise layer");
    }
  }

  Recipe recipe_;
  // Held apart from recipe_ until Finish moves it in; while parsing, whether it is set tells music
  // from effects.
  std::optional<Music> music_;
  // Length of the latest note token and the default for the next one. It carries over from line to
  // line and from pattern to pattern.
  double lastBeats_ = 1.0;
  // Raised before a line is parsed, so the first line is 1, as in an editor.
  int line_ = 0;
};

}  // namespace

// Each recipe gets a new parser, so line count, note length and music start afresh.
Recipe ParseRecipe(std::string_view text, const std::string& fileName) {
  return RecipeParser(fileName).Parse(text);
}

Recipe LoadRecipe(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw RecipeError(path.string(), 0, "cannot read the recipe");
  std::ostringstream text;
  text << file.rdbuf();
  return ParseRecipe(text.str(), path.string());
}

}  // namespace hexpop::synth

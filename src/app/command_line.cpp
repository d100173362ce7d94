/*
 * Turns the argument list into a CommandLine or an error message. Plain switches are matched one
 * by one in ParseCommandLine, while options that take a value are looked up in a table whose
 * entries parse, check and store it. Parsing stops at the first bad argument and then returns no
 * options at all, so a caller does not see a half-filled result. Rules that involve two options
 * are applied after the loop, which makes them independent of argument order.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "bot/player_model.h"
#include "game_data/languages.h"
#include "platform/core/engine.h"
#include "platform/formats/number_text.h"

namespace {
// Succeeds only if the whole text is a number that fits T. from_chars stops at the first character
// it cannot use, so "12x" sets out to 12 but returns false, because ptr has not reached the end.
// Leading spaces and a plus sign are refused too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// As a non-template this overload is preferred for float, so --dt is read by ParseFloat. On
// failure out keeps its old value.
bool ParseNumber(const std::string& text, float& out) {
  const std::optional<float> value = ParseFloat(text);
  if (value) out = *value;
  return value.has_value();
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
  // height and fails. The width may already be stored when the height is refused.
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
         width > 0 && height > 0;
}

using ValueFlag = std::function<bool(CommandLine&, const std::string&)>;

// Maps each option to a function that stores its value and returns whether it is acceptable. Many
// store first and check afterwards, which is harmless only because ParseCommandLine drops the
// whole CommandLine on false. The table is built once, on the first lookup.
const std::map<std::string, ValueFlag>& ValueFlags() {
  static const std::map<std::string, ValueFlag> flags = {
      // A longer frame would be cut to the engine's longest frame: refused rather than changed.
      {"--dt",
       [](CommandLine& c, const std::string& v) {
         // Both comparisons are false for a NaN, so one would be refused as well.
         return ParseNumber(v, c.dt) && c.dt > 0 && c.dt <= Engine::kMaxFrameDelta;
       }},
      {"--frames",
       [](CommandLine& c, const std::string& v) {
         // Parsed into a local first because frames is optional and must stay empty unless the
         // option is given. Zero is accepted.
         int64_t n = 0;
         if (!ParseNumber(v, n) || n < 0) return false;
         c.frames = n;
         return true;
       }},
      {"--seed",
       [](CommandLine& c, const std::string& v) { return c.seedGiven = ParseNumber(v, c.seed); }},
      {"--data-dir",
       [](CommandLine& c, const std::string& v) {
         // Only an empty value is refused; whether the folder exists is not checked here. The
         // other path options work the same way.
         c.dataDir = v;
         return !v.empty();
       }},
      {"--assets",
       [](CommandLine& c, const std::string& v) {
         c.assetDir = v;
         return !v.empty();
       }},
      {"--scene",
       [](CommandLine& c, const std::string& v) {
         c.scene = v;
         return !v.empty();
       }},
      {"--level",
       [](CommandLine& c, const std::string& v) {
         // Levels count from 1. No upper limit is checked here, so a number beyond the last level
         // passes.
         int n = 0;
         if (!ParseNumber(v, n) || n < 1) return false;
         c.level = n;
         return true;
       }},
      {"--window",
       [](CommandLine& c, const std::string& v) {
         return ParseWindowSize(v, c.windowWidth, c.windowHeight);
       }},
      {"--player",
       [](CommandLine& c, const std::string& v) {
         c.player = v;
         // The model made here is dropped: the call only tells whether the name is known, and the
         // name itself is kept.
         return PlayerModel::Named(v, 0).has_value();
       }},
      {"--tap",
       [](CommandLine& c, const std::string& v) {
         // Repeated --tap options add up in order, unlike the other value options, where the last
         // one given wins.
         c.taps.push_back(v);
         return !v.empty();
       }},
      {"--screenshot",
       [](CommandLine& c, const std::string& v) {
         c.screenshot = v;
         return !v.empty();
       }},
      {"--input",
       [](CommandLine& c, const std::string& v) {
         c.inputScript = v;
         return !v.empty();
       }},
      {"--frame-log",
       [](CommandLine& c, const std::string& v) {
         c.frameLog = v;
         return !v.empty();
       }},
      {"--fps-cap", [](CommandLine& c,
                       const std::string& v) { return ParseNumber(v, c.fpsCap) && c.fpsCap > 0; }},
      {"--renderer",
       [](CommandLine& c, const std::string& v) {
         c.renderer = v;
         return v == "software" || v == "accelerated";
       }},
      {"--monkey", [](CommandLine& c,
                      const std::string& v) { return c.monkey = ParseNumber(v, c.monkeySeed); }},
      {"--language",
       [](CommandLine& c, const std::string& v) {
         c.language = v;
         return languages::Find(v) != nullptr;
       }},
      {"--sample-every",
       [](CommandLine& c, const std::string& v) {
         // Zero is the default that means no sampling, so it is refused as a given value; leaving
         // the option out turns sampling off.
         return ParseNumber(v, c.sampleEvery) && c.sampleEvery > 0;
       }},
  };
  return flags;
}
}  // namespace

// This text is separate from the parser: a new option has to be added here as well as to
// ParseCommandLine or ValueFlags.
const char* Usage() {
  return "usage: hexpop [options]\n"
         "  --headless          no window and no audio device; frames run back to back\n"
         "  --dt SECONDS        real time of a headless frame (default 1/60, at most 0.1); the "
         "game\n"
         "                      steps 120 times a second of it\n"
         "  --frames N          exit after N frames\n"
         "  --seed S            seed the random source\n"
         "  --data-dir DIR      folder for all saved data\n"
         "  --assets DIR        folder of the game's assets\n"
         "  --scene NAME        start on this scene\n"
         "  --level N           play classic level N\n"
         "  --endless           play endless mode\n"
         "  --bot               demo mode: a bot plays the level through pointer input\n"
         "  --player KIND       the bot plays as an expert (default) or a casual player\n"
         "  --tap NAME          tap the interface widget NAME (repeatable, in order, after --bot)\n"
         "  --window WxH        window size in pixels (default 540x960)\n"
         "  --screenshot FILE   save the last frame as a PNG before exiting\n"
         "  --input FILE        play the timed taps, drags and back keys of FILE\n"
         "  --frame-log FILE    write each frame's interval and work time (ms) to FILE\n"
         "  --fps-cap N         draw at most N frames per second instead of the display's rate\n"
         "  --renderer KIND     draw with the software or the accelerated renderer\n"
         "  --language CODE     play in this language (en, de, fr, es, pt-BR, it, ru, tr, id, ja,\n"
         "                      zh-Hans, ko) without changing the one kept in the settings\n"
         "                      (default: accelerated where there is a GPU)\n"
         "  --verbose           print every log line, not only warnings and errors\n"
         "  --monkey SEED       play the whole game at random from the loading screen, checking\n"
         "                      every frame; a failure prints a shortened input script that\n"
         "                      reproduces it (exit code 10 + the failed check's number)\n"
         "  --check             the monkey's checks without the monkey (to replay its --input)\n"
         "  --keep-going        the monkey plays on after a failure (long runs: counts them)\n"
         "  --sample-every N    every N frames print the live object count and resident memory\n"
         "  --verify-drawing    record every frame and log an error for one that changed unseen\n"
         "                      by the window's change tracking\n"
         "  --help              show this text\n";
}

// Expects the arguments without the program name, which would be refused as an unknown option.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--endless") {
      options.endless = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--keep-going") {
      options.keepGoing = true;
    } else if (arg == "--verify-drawing") {
      options.verifyDrawing = true;
    } else if (arg == "--bot") {
      options.bot = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a wrong argument later in the list still gives an error
      // instead of the options.
      options.help = true;
    } else if (auto it = ValueFlags().find(arg); it != ValueFlags().end()) {
      if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
      // The next argument is taken as the value whatever it looks like, and the index moves past
      // it: "--scene --bot" names the scene "--bot" and does not turn the bot on.
      const std::string& value = args[++i];
      if (!it->second(options, value)) return {std::nullopt, "bad value for " + arg + ": " + value};
    } else {
      return {std::nullopt, "unknown option: " + arg};
    }
  }
  // level is an optional, so this tests whether --level was given, not its number.
  if (options.endless && options.level)
    return {std::nullopt, "--endless and --level cannot be used together"};
  // The monkey's seed seeds the game too, unless a seed of its own is given.
  if (options.monkey && !options.seedGiven) {
    // "--monkey 7" gives seed 7, while "--seed 3" on either side of it keeps 3. Setting seedGiven
    // makes the borrowed seed count as an explicit one.
    options.seed = options.monkeySeed;
    options.seedGiven = true;
  }
  return {options, ""};
}

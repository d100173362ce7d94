#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  float dt = 1.0f / 60.0f;
  std::optional<int64_t> frames;
  uint32_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string assetDir;
  std::string scene;
  std::optional<int> level;
  bool endless = false;
  bool bot = false;               // the demo mode: a bot plays through pointer input
  std::string player = "expert";  // the bot's player model: "expert" or "casual"
  std::vector<std::string> taps;  // interface widgets to tap by name, in order, after the bot
  int windowWidth = 540;
  int windowHeight = 960;
  std::string screenshot;
  std::string inputScript;  // timed pointer and back-key events (see InputScript)
  std::string frameLog;     // one line per frame: interval and work time in milliseconds
  int fpsCap = 0;           // drawn frames per second at most; 0: the display's refresh rate
  std::string renderer;     // "software" or "accelerated"; empty: chosen by the machine
  std::string language;     // the language of this run ("de"); empty: the player's or the system's
  bool verbose = false;     // every log line on the terminal, not only warnings and errors
  bool monkey = false;      // the monkey plays the whole game at random and checks it every frame
  uint32_t monkeySeed = 0;
  bool check = false;          // the monkey's checks every frame, without the monkey (replays)
  bool verifyDrawing = false;  // every frame recorded, skipped ones checked (EngineConfig)
  bool keepGoing = false;      // the monkey notes each failure, starts the game again and plays on
  int64_t sampleEvery = 0;     // frames between "sample:" lines of object count and memory; 0: none
  bool help = false;
};

struct ParseResult {
  std::optional<CommandLine> options;  // empty when the command line is wrong
  std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

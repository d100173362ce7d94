#pragma once
// Scripted input for unattended runs (screenshots of a screen in a given state, frame-time
// measurements while scrolling): a text file of timed pointer and back-key events, fed to the
// game as the window backend would feed a player's input. One event a line, '#' starts a
// comment; positions are fractions of the window (0..1 from the top-left corner):
//
//   FRAME tap X Y                   press at X Y, release one frame later
//   FRAME drag X1 Y1 X2 Y2 FRAMES   press at the first point, move to the second over FRAMES
//                                   frames, release there
//   FRAME back                      the back key
//   FRAME focus out|in              the game loses or regains the player's focus
//   FRAME resize W H                the window becomes W x H pixels (headless runs)
//   FRAME repeat EVERY              from FRAME on, the EVERY frames before FRAME play again and
//                                   again

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <sstream>

#include "platform/base/math.h"

class InputScript {
 public:
  // Reads the file; an empty script (and a log line) when it cannot be read or a line is wrong.
  static InputScript Load(const std::string& path);
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  // Feeds the events due in this frame of the run (counted from 0) to the input.
  void Feed(int64_t frame) const;
  bool empty() const { return events_.empty(); }
  // Adds the events of `more` (events of one frame keep their order, this script's first).
  void Append(const InputScript& more);

 private:
  enum class Kind { kDown, kMove, kUp, kBack, kFocusOut, kFocusIn, kResize };
  struct Event {
    Kind kind = Kind::kDown;
    Vec2 at;  // fractions of the window; a resize's width and height in pixels
  };
  bool ParseLine(int64_t frame, const std::string& verb, std::istringstream& words);
  void AddTap(int64_t frame, Vec2 at);
  void AddDrag(int64_t frame, Vec2 from, Vec2 to, int frames);
  int64_t LocalFrame(int64_t frame) const;

  // By frame; a multimap keeps the events of one frame in the order they were added.
  std::multimap<int64_t, Event> events_;
  int64_t repeatFrom_ = -1;
  int64_t repeatEvery_ = 0;
};

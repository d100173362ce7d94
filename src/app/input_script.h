#pragma once
// Scripted input for unattended runs (screenshots of a screen in a given state, frame-time
// measurements while scrolling): a text file of timed pointer and back-key events, fed to the
// game as the window backend would feed a player's input. One event a line, '#' starts a
// comment; positions are fractions of the window (0..1 from the top-left corner):
//
//   FRAME tap X Y                   press at X Y, release one frame later
//   FRAME press NAME                tap the middle of the shown widget NAME (the game's own
//                                   names: "BPlay", "BClose", ...); logged when none is shown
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
#include <sstream>
#include <string>

#include "platform/base/math.h"

class InputScript {
 public:
  // Reads the file: nothing (logged) when it cannot be read, an empty script (logged) when a line
  // is wrong.
  static std::optional<InputScript> Load(const std::string& path);
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  // Taps the shown widget `name` at `frame`, as a "press" line does.
  void AddPress(int64_t frame, const std::string& name);
  // Feeds the events due in this frame of the run (counted from 0) to the input.
  void Feed(int64_t frame);
  bool empty() const { return events_.empty(); }
  // Adds the events of `more` (events of one frame keep their order, this script's first).
  void Append(const InputScript& more);
  // Every event is due before `frame` (a repeating script is never played out).
  bool PlayedBy(int64_t frame) const;

 private:
  enum class Kind { kDown, kMove, kUp, kBack, kPressDown, kPressUp, kFocusOut, kFocusIn, kResize };
  struct Event {
    Kind kind = Kind::kDown;
    Vec2 at;           // fractions of the window; a resize's width and height in pixels
    std::string name;  // the widget of a press
  };
  bool ParseLine(int64_t frame, const std::string& verb, std::istringstream& words);
  void Add(int64_t frame, Kind kind, Vec2 at = {}) { events_.insert({frame, {kind, at, {}}}); }
  void AddTap(int64_t frame, Vec2 at);
  void AddDrag(int64_t frame, Vec2 from, Vec2 to, int frames);
  int64_t LocalFrame(int64_t frame) const;

  // By frame; a multimap keeps the events of one frame in the order they were added.
  std::multimap<int64_t, Event> events_;
  int64_t repeatFrom_ = -1;
  int64_t repeatEvery_ = 0;
  std::optional<Vec2> pressedAt_;  // where the latest press went down, in pixels
};

/*
 * Turns a text of timed events into a multimap keyed by frame and plays it into the platform's
 * input, focus and window size. Parsing splits a tap, press or drag into separate down, move and
 * up events, and more can be added while the run goes on. Feed handles one frame per call and does
 * not catch up on frames passed over, so it has to be called for each frame in order; a press also
 * keeps its point from one call to a later one.
 */
#include "app/input_script.h"

#include <sstream>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/input/input.h"
#include "platform/store/file_bytes.h"
#include "platform/ui/widget_finder.h"

namespace {
Vec2 ToPixels(Vec2 fraction) {
  return {fraction.x * static_cast<float>(Screen::width()),
          fraction.y * static_cast<float>(Screen::height())};
}

bool IsFraction(Vec2 v) {
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path) {
  const std::optional<std::string> text = ReadFileBytes(path);
  if (!text) {
    debug::LogError("input script " + path + " cannot be read");
    return std::nullopt;
  }
  std::string error;
  std::optional<InputScript> script = Parse(*text, error);
  if (!script) {
    debug::LogError("input script " + path + ": " + error);
    return InputScript{};
  }
  return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    int64_t frame = 0;
    std::string verb;
    if (!(words >> frame)) continue;  // blank or comment
    words >> verb;
    if (frame < 0 || !script.ParseLine(frame, verb, words)) {
      error = "line " + std::to_string(number) + " is not an event: " + line;
      return std::nullopt;
    }
  }
  return script;
}

// One event line after its frame; false when it is not one.
bool InputScript::ParseLine(int64_t frame, const std::string& verb, std::istringstream& words) {
  Vec2 a, b;
  int frames = 0;
  if (verb == "tap") {
    if (!(words >> a.x >> a.y) || !IsFraction(a)) return false;
    AddTap(frame, a);
  } else if (verb == "drag") {
    if (!(words >> a.x >> a.y >> b.x >> b.y >> frames) || !IsFraction(a) || !IsFraction(b) ||
        frames <= 0) {
      return false;
    }
    AddDrag(frame, a, b, frames);
  } else if (verb == "press") {
    std::string name;
    if (!(words >> name)) return false;
    AddPress(frame, name);
  } else if (verb == "back") {
    Add(frame, Kind::kBack);
  } else if (verb == "focus") {
    std::string state;
    if (!(words >> state) || (state != "out" && state != "in")) return false;
    Add(frame, state == "out" ? Kind::kFocusOut : Kind::kFocusIn);
  } else if (verb == "resize") {
    int width = 0, height = 0;
    if (!(words >> width >> height) || width <= 0 || height <= 0) return false;
    Add(frame, Kind::kResize, {static_cast<float>(width), static_cast<float>(height)});
  } else if (verb == "repeat") {
    if (!(words >> repeatEvery_) || repeatEvery_ <= 0) return false;
    repeatFrom_ = frame;
  } else {
    return false;
  }
  return true;
}

// Only events are copied: a repeat point in `more` is left behind, and this script's own stays in
// force.
void InputScript::Append(const InputScript& more) {
  events_.insert(more.events_.begin(), more.events_.end());
}

void InputScript::AddTap(int64_t frame, Vec2 at) {
  Add(frame, Kind::kDown, at);
  Add(frame + 1, Kind::kUp, at);
}

void InputScript::AddPress(int64_t frame, const std::string& name) {
  events_.insert({frame, {Kind::kPressDown, {}, name}});
  events_.insert({frame + 1, {Kind::kPressUp, {}, name}});
}

// The release comes one frame after the last move. With frame 10 and frames 4, down is at 10, the
// moves at 11 to 14 reach 0.25, 0.5, 0.75 and 1 of the way, and up is at 15.
void InputScript::AddDrag(int64_t frame, Vec2 from, Vec2 to, int frames) {
  Add(frame, Kind::kDown, from);
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Add(frame + i, Kind::kMove, from + (to - from) * t);
  }
  Add(frame + frames + 1, Kind::kUp, to);
}

// After the repeat point, frames map back into the repeated stretch of the script.
int64_t InputScript::LocalFrame(int64_t frame) const {
  if (repeatFrom_ < 0 || frame < repeatFrom_) return frame;
  // With a repeat at frame 100 of every 40, frame 100 maps to 60, 139 to 99 and 140 to 60 again.
  // Events at frame 100 or later are not reached, so a release due there is lost.
  return repeatFrom_ - repeatEvery_ + (frame - repeatFrom_) % repeatEvery_;
}

// `frame` is the next frame to be fed: with the last event at 31, 31 still gives false and 32
// gives true.
bool InputScript::PlayedBy(int64_t frame) const {
  return repeatFrom_ < 0 && (events_.empty() || events_.rbegin()->first < frame);
}

void InputScript::Feed(int64_t frame) {
  const auto [first, last] = events_.equal_range(LocalFrame(frame));
  for (auto it = first; it != last; ++it) {
    const Event& event = it->second;
    switch (event.kind) {
      case Kind::kDown:
        Input::FeedPointerDown(ToPixels(event.at));
        break;
      case Kind::kMove:
        Input::FeedPointerMove(ToPixels(event.at));
        break;
      case Kind::kUp:
        Input::FeedPointerUp(ToPixels(event.at));
        break;
      case Kind::kBack:
        Input::FeedBackKey();
        break;
      case Kind::kPressDown:
        // The widget is looked up when the press is due, not when the script is read, so it can be
        // one that an earlier event brought up.
        pressedAt_ = WidgetCentre(event.name);
        if (pressedAt_) {
          Input::FeedPointerDown(*pressedAt_);
        } else {
          debug::LogWarning("nothing to tap named " + event.name);
        }
        break;
      case Kind::kPressUp:
        // The release goes where the press went down, since the widget may have moved or closed in
        // between; a press that found nothing gets no release.
        if (pressedAt_) Input::FeedPointerUp(*pressedAt_);
        pressedAt_.reset();
        break;
      case Kind::kFocusOut:
        Application::SetFocused(false);
        break;
      case Kind::kFocusIn:
        Application::SetFocused(true);
        break;
      case Kind::kResize:
        Screen::SetSize(static_cast<int>(event.at.x), static_cast<int>(event.at.y));
        break;
    }
  }
}

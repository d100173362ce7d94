#include "app/input_script.h"

#include <sstream>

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

bool IsFraction(Vec2 v) { return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; }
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
    Vec2 a, b;
    int frames = 0;
    bool ok = frame >= 0;
    if (verb == "tap") {
      ok = ok && (words >> a.x >> a.y) && IsFraction(a);
      if (ok) script.AddTap(frame, a);
    } else if (verb == "drag") {
      ok = ok && (words >> a.x >> a.y >> b.x >> b.y >> frames) && IsFraction(a) && IsFraction(b) &&
           frames > 0;
      if (ok) script.AddDrag(frame, a, b, frames);
    } else if (verb == "press") {
      std::string name;
      ok = ok && (words >> name);
      if (ok) script.AddPress(frame, name);
    } else if (verb == "back") {
      if (ok) script.events_.push_back({frame, Kind::kBack, {}, {}});
    } else if (verb == "repeat") {
      ok = ok && (words >> script.repeatEvery_) && script.repeatEvery_ > 0;
      script.repeatFrom_ = frame;
    } else {
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + " is not an event: " + line;
      return std::nullopt;
    }
  }
  return script;
}

void InputScript::AddTap(int64_t frame, Vec2 at) {
  events_.push_back({frame, Kind::kDown, at, {}});
  events_.push_back({frame + 1, Kind::kUp, at, {}});
}

void InputScript::AddPress(int64_t frame, const std::string& name) {
  events_.push_back({frame, Kind::kPressDown, {}, name});
  events_.push_back({frame + 1, Kind::kPressUp, {}, name});
}

void InputScript::AddDrag(int64_t frame, Vec2 from, Vec2 to, int frames) {
  events_.push_back({frame, Kind::kDown, from, {}});
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    events_.push_back({frame + i, Kind::kMove, from + (to - from) * t, {}});
  }
  events_.push_back({frame + frames + 1, Kind::kUp, to, {}});
}

// After the repeat point, frames map back into the repeated stretch of the script.
int64_t InputScript::LocalFrame(int64_t frame) const {
  if (repeatFrom_ < 0 || frame < repeatFrom_) return frame;
  return repeatFrom_ - repeatEvery_ + (frame - repeatFrom_) % repeatEvery_;
}

bool InputScript::PlayedBy(int64_t frame) const {
  if (repeatFrom_ >= 0) return false;
  for (const Event& event : events_) {
    if (event.frame >= frame) return false;
  }
  return true;
}

void InputScript::Feed(int64_t frame) {
  const int64_t local = LocalFrame(frame);
  for (const Event& event : events_) {
    if (event.frame != local) continue;
    switch (event.kind) {
      case Kind::kDown: Input::FeedPointerDown(ToPixels(event.at)); break;
      case Kind::kMove: Input::FeedPointerMove(ToPixels(event.at)); break;
      case Kind::kUp: Input::FeedPointerUp(ToPixels(event.at)); break;
      case Kind::kBack: Input::FeedBackKey(); break;
      case Kind::kPressDown:
        pressedAt_ = WidgetCentre(event.name);
        if (pressedAt_) {
          Input::FeedPointerDown(*pressedAt_);
        } else {
          debug::LogWarning("nothing to tap named " + event.name);
        }
        break;
      case Kind::kPressUp:
        if (pressedAt_) Input::FeedPointerUp(*pressedAt_);
        pressedAt_.reset();
        break;
    }
  }
}

/*
 * Walks the game back to the home screen by handing out one script line at a time. Start arms the
 * walk; Step then takes the current frame number and returns a line only when a move is due.
 * Before each move it checks for home, then for a spent step budget, and only then asks NextMove
 * for a back key or a tap.
 */
#include "bot/home_probe.h"

#include <array>

#include "bot/covers.h"
#include "bot/monkey_moves.h"
#include "bot/visible_widgets.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "screens/scene_change.h"

namespace {
// Buttons that lead out of where the player is, the most direct first.
constexpr std::array kWaysOut{"BHome", "BMenu", "BYes", "BClose", "BNo", "BResume", "BBack"};

Vec2 Middle(const ScreenRect& area) {
  return {area.x + area.width / 2, area.y + area.height / 2};
}

// The widgets the player can reach: those of the topmost cover while one is shown.
std::vector<VisibleWidget> Reachable() {
  std::vector<VisibleWidget> widgets = VisibleWidgets();
  const std::vector<covers::Cover> shown = covers::Shown();
  if (shown.empty()) return widgets;
  const SceneObject& top = *shown.back().object;
  std::erase_if(widgets,
                [&top](const VisibleWidget& w) { return !covers::Inside(*w.object, top); });
  return widgets;
}
}  // namespace

bool AtHome() {
  const World& world = World::current();
  return world.sceneName() == scene_names::kHome && !world.sceneLoadPending() &&
         covers::Shown().empty();
}

void HomeProbe::Start(int64_t frame) {
  running_ = true;
  steps_ = 0;
  nextFrame_ = frame;
}

std::optional<std::string> HomeProbe::Step(int64_t frame, std::mt19937& random) {
  if (!running_ || frame < nextFrame_) return std::nullopt;
  if (AtHome()) {
    running_ = false;
    ++reached_;
    return std::nullopt;
  }
  // Tested after AtHome and a full pause after the last move, so the 30th move still gets its 80
  // frames to bring the game home.
  if (steps_ == kSteps) {
    running_ = false;
    failure_ = "no way home: after " + std::to_string(kSteps) +
               " back keys and taps on visible widgets the game is still on " +
               World::current().sceneName() + " under " + covers::Names(covers::Shown()) +
               " (time scale " + std::to_string(Time::timeScale()) + ")";
    return std::nullopt;
  }
  nextFrame_ = frame + kFramesPerStep;
  return NextMove(frame, random);
}

// Back keys first and every other step; between them the best way out on the screen.
std::string HomeProbe::NextMove(int64_t frame, std::mt19937& random) {
  const bool back = steps_++ % 2 == 0;
  const std::vector<VisibleWidget> widgets = back ? std::vector<VisibleWidget>{} : Reachable();
  if (widgets.empty()) return monkey_moves::Back(frame);
  // The names form the outer loop so that their order decides, not the widgets': with BBack and
  // BHome both reachable, BHome is tapped.
  for (const char* way : kWaysOut) {
    for (const VisibleWidget& widget : widgets) {
      if (widget.name == way) return monkey_moves::Tap(frame, Middle(widget.area));
    }
  }
  // Both bounds are inclusive, and an empty list has already returned above, so size() - 1 can't
  // wrap around.
  std::uniform_int_distribution<size_t> pick(0, widgets.size() - 1);
  return monkey_moves::Tap(frame, Middle(widgets[pick(random)].area));
}

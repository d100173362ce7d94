#include "bot/screen_watch.h"

#include "bot/visible_widgets.h"
#include "platform/base/application.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/frame_renderer.h"

namespace {
// Whether a condition has held for longer than the longest still moment; `since` keeps its start.
bool HeldTooLong(bool holds, double& since) {
  const double now = Time::unscaledTime();
  if (!holds) {
    since = -1;
    return false;
  }
  if (since < 0) since = now;
  return now - since > ScreenWatch::kLongestStill;
}
}  // namespace

void ScreenWatch::Draw() {
  const DrawTarget::Scope scope(&target_);
  FrameRenderer::Draw(target_);
}

std::optional<std::string> ScreenWatch::AfterFrame(bool drawn) {
  const std::string scene = World::current().sceneName();
  // Out of focus nobody sees the screen.
  if (HeldTooLong(drawn && target_.flat() && Application::isFocused(), flatSince_)) {
    return "the screen has shown one flat colour for over 2 s on " + scene;
  }
  const bool frozen =
      Time::timeScale() == 0 && Application::isFocused() && VisibleWidgets().empty();
  if (HeldTooLong(frozen, frozenSince_)) {
    return "the game has stood frozen for over 2 s on " + scene + " with no widget to unfreeze it";
  }
  return std::nullopt;
}

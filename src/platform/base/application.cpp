/*
 * Keeps the focus state and tells listeners once per change. Ids come from a counter that Reset
 * leaves alone, so an old id cannot remove a newer listener.
 */
#include "platform/base/application.h"

#include <utility>
#include <vector>

namespace {
struct FocusListener {
  int id;
  std::function<void(bool)> call;
};
std::vector<FocusListener>& Listeners() {
  static std::vector<FocusListener> listeners;
  return listeners;
}
int g_nextListenerId = 0;
}  // namespace

int Application::AddFocusListener(std::function<void(bool focused)> listener) {
  Listeners().push_back({++g_nextListenerId, std::move(listener)});
  return g_nextListenerId;
}

void Application::RemoveFocusListener(int id) {
  std::erase_if(Listeners(), [id](const FocusListener& l) { return l.id == id; });
}

void Application::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  // A listener may add or remove listeners; the walk uses the list as it was.
  const std::vector<FocusListener> snapshot = Listeners();
  // A listener removed during the walk is still called this once; one added waits for the next
  // change.
  for (const FocusListener& l : snapshot) l.call(focused);
}

void Application::Reset() {
  Listeners().clear();
  focused_ = true;
}

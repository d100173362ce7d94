#include "platform/core/drawing_touches.h"

#include <algorithm>
#include <vector>

#include "platform/base/drawing_revision.h"

namespace {
struct Touches {
  std::vector<drawing_touches::Touched> kept;  // by ascending number
  uint64_t count = 0;
  // The running count at the last Forget(): every touch since is kept unless `overflowed`.
  uint64_t keptFrom = 0;
  bool overflowed = false;
};
Touches& State() {
  static Touches touches;
  return touches;
}
}  // namespace

namespace drawing_touches {
void Touch(const SceneObject& object) {
  Touches& touches = State();
  drawing_revision::Bump();
  ++touches.count;
  // An object turned every step is kept once, under its latest touch.
  if (!touches.kept.empty() && touches.kept.back().object == &object) {
    touches.kept.back().number = touches.count;
  } else if (touches.kept.size() < kMaxKept) {
    touches.kept.push_back({&object, touches.count});
  } else {
    touches.overflowed = true;
  }
}

uint64_t Count() {
  return State().count;
}

uint64_t Structural() {
  return drawing_revision::Current() - State().count;
}

Since TouchedSince(uint64_t since) {
  const Touches& touches = State();
  if (touches.overflowed || since < touches.keptFrom) return {};
  const auto first =
      std::find_if(touches.kept.begin(), touches.kept.end(),
                   [since](const Touched& touched) { return touched.number > since; });
  // From a pointer and a count: not every standard library the game builds with makes a span of
  // two iterators.
  const auto skipped = static_cast<size_t>(first - touches.kept.begin());
  return {true,
          std::span<const Touched>(touches.kept.data() + skipped, touches.kept.size() - skipped)};
}

void Forget() {
  Touches& touches = State();
  touches.kept.clear();
  touches.keptFrom = touches.count;
  touches.overflowed = false;
}
}  // namespace drawing_touches

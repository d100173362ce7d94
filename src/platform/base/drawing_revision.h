#pragma once
// The drawing revision: a count that goes up whenever something that can change the picture on
// the screen changes: a transform, an object's or a component's activity, objects and components
// made or destroyed, a sprite's or a widget's look, the camera, the screen's size, the pictures
// a draw target holds, a scene load. The renderer records a frame only when the count moved
// since the frame it recorded last, so a frame in which nothing drawable changed costs nothing.
//
// Whatever can change a picture bumps it; when in doubt, bump: a needless bump costs one frame
// recorded for nothing, a missing one leaves an old picture on the screen. The renderer's
// verification mode (DamageRenderer::verifyUnchanged) records every frame anyway and reports a
// frame that changed while the count stood still.
//
// One main loop changes and reads it; worker threads never touch it.

#include <cstdint>
#include <utility>

namespace drawing_revision {
namespace detail {
inline uint64_t count = 0;
}  // namespace detail

inline uint64_t Current() {
  return detail::count;
}

inline void Bump() {
  ++detail::count;
}

// Gives `field` the value unless it held it already; says whether it changed, for setters that
// tell of the change in their own way (a touch of one object, drawing_touches.h).
template <class T, class U>
bool Changed(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}

// Gives `field` the value and bumps the revision, unless the field held it already. Setters
// that games call every frame with the same value (a widget kept over a still object) bump
// nothing.
template <class T, class U>
void Set(T& field, U&& value) {
  if (Changed(field, std::forward<U>(value))) Bump();
}
}  // namespace drawing_revision

#pragma once
// The finer signal beside the drawing revision: the scene objects whose own picture alone may
// have changed (their transform moved, turned or scaled while they have no children, or their
// sprite renderer's picture, colour or mirroring changed). Each touch bumps the drawing revision
// like any change; the bumps of everything else are "structural" (objects made, destroyed or
// (de)activated, a camera, a widget, a scene load). A renderer that saw no structural change
// since its last recorded frame may redraw just the touched objects' calls.
//
// The list keeps at most kMaxKept objects between two Forget() calls: beyond that the touches are
// only counted, and a reader asking for them is told they are not all known.

#include <cstddef>
#include <cstdint>
#include <span>

class SceneObject;

namespace drawing_touches {
inline constexpr size_t kMaxKept = 256;

// Notes that `object`'s own picture may have changed, and bumps the drawing revision.
void Touch(const SceneObject& object);
// Touches made so far (a running count).
uint64_t Count();
// The drawing revision without the touches' bumps: it moves only on structural changes.
uint64_t Structural();
// One kept touch: the object and the running count its last touch made.
struct Touched {
  const SceneObject* object = nullptr;
  uint64_t number = 0;
};
// The objects touched since the running count was `since`, or nothing (`known` false) when some
// of them were forgotten or not kept.
struct Since {
  bool known = false;
  std::span<const Touched> touched;
};
Since TouchedSince(uint64_t since);
// Forgets the kept objects (their touches stay counted). A renderer calls it once its recording
// holds them; objects destroyed since are never read (their destruction was structural).
void Forget();
}  // namespace drawing_touches

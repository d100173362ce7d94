/*
 * Moves the avatar in a straight line by a share t_ that grows with game time, so a walk takes
 * equally long over any distance. Walk starts it, Update advances it and Place ends it.
 */
#include "screens/avatar_walk.h"

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui_rect.h"

void AvatarWalk::Place(Vec3 at) {
  walking_ = false;
  MoveTo(at);
}

void AvatarWalk::Walk(Vec3 from, Vec3 to) {
  from_ = from;
  to_ = to;
  t_ = 0;
  walking_ = true;
  MoveTo(from);
}

void AvatarWalk::Update() {
  if (!walking_) return;
  t_ += kSpeed * Time::deltaTime();
  // Finishing through Place lands exactly on to_ and clears walking_. The epsilon accepts a sum
  // that rounding left just under 1.
  if (t_ >= 1 - static_cast<float>(Time::kEpsilon)) {
    Place(to_);
    return;
  }
  MoveTo(Vec3::Lerp(from_, to_, t_));
}

Vec3 AvatarWalk::position() const {
  if (const UiRect* rect = object().GetComponent<UiRect>()) return rect->anchoredPosition();
  return transform().position();
}

void AvatarWalk::MoveTo(Vec3 at) {
  if (UiRect* rect = object().GetComponent<UiRect>()) {
    // Anchored positions are flat, so z is dropped for a widget.
    rect->anchoredPosition(at.xy());
  } else {
    transform().position(at);
  }
}

/*
 * Destroys the whole object it sits on, not just the component.
 */
#include "play/effects/clear_ball_effect.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

void ClearBallEffect::Clear() {
  World::current().Destroy(object());
}

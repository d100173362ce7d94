/*
 * Destroys the scene object this component belongs to when Clear is called.
 */
#include "effects/clear_ball_effect.h"

#include "platform/scene_object.h"
#include "platform/world.h"

void ClearBallEffect::Clear() { World::current().Destroy(object()); }

#pragma once
// Where a scene object is in the world: an interface widget's pivot (seen through the main
// camera), or the object's own position for anything else. Effects fly to both kinds.

#include "platform/base/math.h"

class SceneObject;

Vec3 WorldPointOf(const SceneObject& object);

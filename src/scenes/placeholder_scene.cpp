/*
 * Builds a scene of one object, with no components added here.
 */
#include "scenes/placeholder_scene.h"

#include "platform/core/scene_object.h"

namespace scenes {
void BuildPlaceholderScene() { SceneObject::Create("Main Camera"); }
}  // namespace scenes

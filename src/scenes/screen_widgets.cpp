/*
 * Adds a stretched rect to a new child object, or a picture and a button to an object the caller
 * made.
 */
#include "scenes/screen_widgets.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "scenes/widget_kit.h"

namespace scenes {
SceneObject& CreateFilling(const std::string& name, SceneObject& parent) {
  SceneObject& object = SceneObject::Create(name, &parent);
  object.AddComponent<UiRect>().Stretch();
  return object;
}

Button& AddButton(SceneObject& object, const Sprite* art, std::function<void()> onPress) {
  AddImage(object, art);
  auto& button = object.AddComponent<Button>();
  // An empty `onPress` adds no listener, so the caller can connect the returned button itself.
  if (onPress) button.AddListener(std::move(onPress));
  return button;
}
}  // namespace scenes

/*
 * Makes laid-out widgets and gives them pictures or outlined labels. CreateWidget only forwards to
 * CreateRectObject, while AddImage and AddLabel add a component to an existing object and return
 * it for further changes.
 */
#include "scenes/widget_kit.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace scenes {
const Sprite* UiArt(const std::string& name) { return Sprites::Get("art/ui/" + name + ".svg"); }

SceneObject& CreateWidget(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size) {
  return CreateRectObject(name, parent, anchor, position, size);
}

Image& AddImage(SceneObject& object, const Sprite* sprite) {
  auto& image = object.AddComponent<Image>();
  image.sprite(sprite);
  // Keeps art from being distorted when the widget's size has other proportions than the sprite.
  image.preserveAspect(true);
  return image;
}

Text& AddLabel(SceneObject& object, int fontSize, const std::string& initial) {
  auto& text = object.AddComponent<Text>();
  text.fontSize(fontSize);
  text.color(kLabelColour);
  text.outline(kLabelOutline, kLabelOutlineWidth);
  text.text(initial);
  return text;
}
}  // namespace scenes

/*
 * Assembles interface widgets by adding components to scene objects. CreateWidget and
 * CreateFilling make a child with a UiRect, and the Add functions put a picture, label or button
 * on an object the caller already has. They return references to what they made, so callers can
 * adjust it further.
 */
#include "scenes/ui_widgets.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace scenes {
namespace {
constexpr Color kLabelColour{1, 1, 1, 1};
constexpr Color kLabelOutline{0.23f, 0.14f, 0.25f, 1};
constexpr float kLabelOutlineWidth = 4;
}  // namespace

// The name goes in without folder or extension: "star_on" becomes "art/ui/star_on.svg".
const Sprite* UiArt(const std::string& name) { return Sprites::Get("art/ui/" + name + ".svg"); }

SceneObject& CreateWidget(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size) {
  SceneObject& object = SceneObject::Create(name, &parent);
  auto& rect = object.AddComponent<UiRect>();
  rect.Anchor(anchor);
  rect.anchoredPosition(position);
  rect.sizeDelta(size);
  return object;
}

SceneObject& CreateFilling(const std::string& name, SceneObject& parent) {
  SceneObject& object = SceneObject::Create(name, &parent);
  // Stretching ties the rect to the parent's, so no anchor, position or size is given.
  object.AddComponent<UiRect>().Stretch();
  return object;
}

Image& AddImage(SceneObject& object, const Sprite* sprite) {
  auto& image = object.AddComponent<Image>();
  image.sprite(sprite);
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

Button& AddButton(SceneObject& object, const Sprite* art, std::function<void()> onPress) {
  // The picture goes on the same object as the button, so code holding the button can reach its
  // Image through that object.
  AddImage(object, art);
  auto& button = object.AddComponent<Button>();
  // An empty handler is not registered, since calling an empty std::function throws; a listener
  // can still be added to the returned button.
  if (onPress) button.AddListener(std::move(onPress));
  return button;
}
}  // namespace scenes

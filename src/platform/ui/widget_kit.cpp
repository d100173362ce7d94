/*
 * Assembles widgets from scene objects and components. The Create functions make a child object
 * with its rectangle, and the Add functions attach a picture, text or button to an object that
 * already exists. Larger builders are composed of smaller ones, and the builders return references
 * so that the caller can adjust the result further.
 */
#include "platform/ui/widget_kit.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace widget_kit {
namespace {
constexpr int kCaptionFont = 56;
}  // namespace

const Sprite* UiArt(const std::string& name) {
  return Sprites::Get("art/ui/" + name + ".svg");
}

SceneObject& CreateWidget(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size) {
  return CreateRectObject(name, parent, anchor, position, size);
}

SceneObject& CreateFilling(const std::string& name, SceneObject& parent) {
  SceneObject& object = SceneObject::Create(name, &parent);
  object.AddComponent<UiRect>().Stretch();
  return object;
}

Image& AddBackdrop(SceneObject& object, Color colour) {
  auto& image = object.AddComponent<Image>();
  image.color(colour);
  // Being a raycast target makes the hit test stop here, so widgets drawn earlier beneath the
  // backdrop get no press.
  image.raycastTarget(true);
  return image;
}

SceneObject& CreateBackdrop(const std::string& name, SceneObject& parent, Color colour) {
  SceneObject& object = CreateFilling(name, parent);
  AddBackdrop(object, colour);
  return object;
}

Image& AddImage(SceneObject& object, const Sprite* sprite) {
  auto& image = object.AddComponent<Image>();
  image.sprite(sprite);
  image.preserveAspect(true);
  return image;
}

Button& AddButton(SceneObject& object, const Sprite* art, std::function<void()> onPress) {
  // The picture is not made a raycast target: the enabled Button alone is enough for the hit test
  // to pick the object.
  AddImage(object, art);
  auto& button = object.AddComponent<Button>();
  // An empty callback is not registered, so a button can be built first and given its listener
  // later.
  if (onPress) button.AddListener(std::move(onPress));
  return button;
}

Text& AddLabel(SceneObject& object, int fontSize, const std::string& initial) {
  auto& text = object.AddComponent<Text>();
  text.fontSize(fontSize);
  text.color(kLabelColour);
  text.outline(kLabelOutline, kLabelOutlineWidth);
  text.text(initial);
  return text;
}

Text& AddPlainLabel(SceneObject& object, const std::string& text, int fontSize, Color colour) {
  auto& label = object.AddComponent<Text>();
  label.text(text);
  label.fontSize(fontSize);
  label.color(colour);
  label.alignment(TextAlignment::kMiddleCenter);
  return label;
}

Button& AddCaptionedButton(SceneObject& object, const Sprite* art, const std::string& caption,
                           std::function<void()> onPress) {
  auto& image = object.AddComponent<Image>();
  image.sprite(art);
  image.raycastTarget(true);
  auto& button = object.AddComponent<Button>();
  button.AddListener(std::move(onPress));
  // The caption goes on a child filling the button, because a child is drawn after its parent and
  // so appears over the art.
  SceneObject& text = CreateFilling("Text", object);
  AddPlainLabel(text, caption, kCaptionFont, kLabelColour);
  return button;
}
}  // namespace widget_kit

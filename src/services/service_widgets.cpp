/*
 * Assembles interface pieces by adding layout, image, text and button components to scene objects.
 * Rect and Backdrop create a new child of the given parent, while Label and CaptionedButton fit
 * out an object the caller already has and return the component for further changes.
 * CaptionedButton makes its caption through Label.
 */
#include "services/service_widgets.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace service_widgets {
namespace {
constexpr int kCaptionFont = 56;
constexpr Color kCaptionColour{1, 1, 1, 1};
}  // namespace

SceneObject& Rect(const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 position,
                  Vec2 size) {
  return CreateRectObject(name, parent, anchor, position, size);
}

SceneObject& Backdrop(const std::string& name, SceneObject& parent, Color colour) {
  SceneObject& object = SceneObject::Create(name, &parent);
  object.AddComponent<UiRect>().Stretch();
  auto& image = object.AddComponent<Image>();
  image.color(colour);
  image.raycastTarget(true);
  return object;
}

Text& Label(SceneObject& object, const std::string& text, int fontSize, Color colour) {
  auto& label = object.AddComponent<Text>();
  label.text(text);
  label.fontSize(fontSize);
  label.color(colour);
  label.alignment(TextAlignment::kMiddleCenter);
  return label;
}

Button& CaptionedButton(SceneObject& object, const Sprite* art, const std::string& caption,
                        std::function<void()> onPress) {
  auto& image = object.AddComponent<Image>();
  image.sprite(art);
  image.raycastTarget(true);
  auto& button = object.AddComponent<Button>();
  button.AddListener(std::move(onPress));
  // The caption sits on a child stretched over the whole button, so its centred text lies in the
  // middle of the art.
  SceneObject& text = SceneObject::Create("Text", &object);
  text.AddComponent<UiRect>().Stretch();
  Label(text, caption, kCaptionFont, kCaptionColour);
  return button;
}
}  // namespace service_widgets

/*
 * Builds popups as trees of widgets: the backdrop is the root, a panel is centred on it, and
 * labels, buttons and coin counts are children placed by offsets from their parent's centre.
 * Callers work from the outside in, because each builder needs the parent made before it and
 * returns the object or component to fill or connect next. No state is kept here; it all lives in
 * the scene objects.
 */
#include "scenes/popup_kit.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget_kit.h"

namespace scenes::popup_kit {
using namespace widget_kit;
namespace {
constexpr Color kCaptionColour{0.36f, 0.24f, 0.55f, 1};
constexpr float kHeadBelowTop = 80;
}  // namespace

float HeadY(Vec2 panelSize) {
  // Offsets count from the panel's centre with y up, so half the height is the top edge: a panel
  // 1000 high gives 500 - 80 = 420, one 620 high gives 230.
  return panelSize.y / 2 - kHeadBelowTop;
}

SceneObject& CreatePopup(const std::string& name, SceneObject& canvas) {
  return CreateBackdrop(name, canvas);
}

SceneObject& CreatePanel(SceneObject& popup, Vec2 size, const char* art) {
  SceneObject& panel = CreateWidget("Panel", popup, kCentre, {}, size);
  AddImage(panel, UiArt(art));
  return panel;
}

Text& CreateTitle(SceneObject& panel, Vec2 panelSize, const std::string& text) {
  return CreateLabel("Title", panel, {0, HeadY(panelSize)}, {720, 90}, kTitleFont, text);
}

Text& CreateLabel(const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, int font,
                  const std::string& text) {
  SceneObject& object = CreateWidget(name, parent, kCentre, at, size);
  return AddLabel(object, font, text);
}

Text& CreateCaption(SceneObject& parent, Vec2 at, const std::string& text) {
  SceneObject& object = CreateWidget("Caption", parent, kCentre, at, {600, 60});
  // Made without AddLabel, so font, colour and string are each set here; a change to AddLabel does
  // not reach captions.
  auto& caption = object.AddComponent<Text>();
  caption.fontSize(kCaptionFont);
  caption.color(kCaptionColour);
  caption.text(text);
  return caption;
}

Button& CreateRoundButton(const std::string& name, SceneObject& parent, Vec2 at, const char* art,
                          float size) {
  SceneObject& object = CreateWidget(name, parent, kCentre, at, {size, size});
  AddImage(object, UiArt(art));
  return object.AddComponent<Button>();
}

WideButton CreateWideButton(const std::string& name, SceneObject& parent, Vec2 at,
                            const std::string& text, Vec2 size) {
  SceneObject& object = CreateWidget(name, parent, kCentre, at, size);
  AddImage(object, UiArt("button_wide"));
  Button& button = object.AddComponent<Button>();
  // The label is a child as large as the button, raised 6 units above its centre.
  SceneObject& label = CreateWidget("Label", object, kCentre, {0, 6}, size);
  return {button, AddLabel(label, kButtonFont, text)};
}

Text& CreateCoinCount(const std::string& name, SceneObject& parent, Vec2 at) {
  // The coin spans x from -130 to -50 around `at` and the number's box from -50 to 170, so they
  // meet without overlapping. Left alignment keeps the number next to the coin whatever its
  // length.
  SceneObject& icon = CreateWidget("Coin", parent, kCentre, at + Vec2{-90, 0}, {80, 80});
  AddImage(icon, UiArt("coin"));
  SceneObject& value = CreateWidget(name, parent, kCentre, at + Vec2{60, 0}, {220, 80});
  Text& label = AddLabel(value, kValueFont, "0");
  label.alignment(TextAlignment::kMiddleLeft);
  return label;
}
}  // namespace scenes::popup_kit

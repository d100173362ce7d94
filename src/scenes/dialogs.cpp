/*
 * Builds popups from a shared shell: BuildDialog makes the dim, the panel and the title, and the
 * two popup builders look the panel up by name, add their component to the root and fill the panel
 * with labels and buttons. Presses call that component through references captured in the button
 * callbacks. Both popups are switched off before they are returned, so a caller shows one by
 * activating its root.
 */
#include "scenes/dialogs.h"

#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_kit.h"
#include "screens/rate_popup.h"
#include "screens/select_level_popup.h"

namespace scenes {
using namespace widget_kit;
namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr int kTitleFont = 64;
constexpr int kBodyFont = 56;
constexpr int kButtonFont = 60;
constexpr float kTitleBelowTop = 80;
constexpr float kPopupStarSize = 130;
// Below this height a dialog takes the short picture: the rate popup's 760 does, the level popup's
// 1000 does not.
constexpr float kTallPanel = 850;  // between the two panel pictures' heights (620 and 1000)

Text& AddBodyLabel(SceneObject& panel, const std::string& name, Vec2 position,
                   const std::string& text) {
  SceneObject& object = CreateWidget(name, panel, kCentre, position, {680, 90});
  Text& label = AddLabel(object, kBodyFont, text);
  label.color({0.36f, 0.2f, 0.52f, 1});
  label.outline({1, 1, 1, 1}, 0);
  return label;
}
}  // namespace

SceneObject& BuildDialog(const std::string& name, SceneObject& canvas, Vec2 panelSize,
                         const std::string& title) {
  SceneObject& root = CreateBackdrop(name, canvas);
  SceneObject& panel = CreateWidget("Panel", root, kCentre, {}, panelSize);
  // The art's head band is a fixed height: a short dialog takes the short panel, whose band
  // holds the title as the tall one's does.
  panel.AddComponent<Image>().sprite(UiArt(panelSize.y < kTallPanel ? "panel_small" : "panel"));
  // Hung from the panel's top edge, so the title keeps its place on the art at any panel height;
  // its width leaves 40 units on each side.
  SceneObject& head =
      CreateWidget("Title", panel, kTop, {0, -kTitleBelowTop}, {panelSize.x - 80, 100});
  AddLabel(head, kTitleFont, title);
  return root;
}

SceneObject& BuildWideButton(const std::string& name, SceneObject& parent, Vec2 position,
                             const std::string& label, std::function<void()> onPress) {
  SceneObject& button = CreateWidget(name, parent, kCentre, position, kWideButtonSize);
  Button& press = AddButton(button, UiArt("button_wide"), std::move(onPress));
  press.pressedTint({0.85f, 0.85f, 0.85f, 1});
  SceneObject& text = CreateWidget("Label", button, kCentre, {0, 6}, kWideButtonSize);
  AddLabel(text, kButtonFont, label);
  return button;
}

SceneObject& BuildRoundButton(const std::string& name, SceneObject& parent, Vec2 anchor,
                              Vec2 position, const std::string& art,
                              std::function<void()> onPress) {
  SceneObject& button =
      CreateWidget(name, parent, anchor, position, {kRoundButtonSize, kRoundButtonSize});
  AddButton(button, UiArt(art), std::move(onPress));
  return button;
}

SceneObject& BuildLevelPopup(SceneObject& canvas) {
  SceneObject& root =
      BuildDialog("SelectLevelPopup", canvas, {820, 1000}, texts::Get("level_popup.title"));
  // The result of Find is used unchecked, which relies on BuildDialog naming its child "Panel";
  // the names must change together. The same holds for "Title" below.
  SceneObject& panel = root.transform().Find("Panel")->object();
  auto& popup = root.AddComponent<SelectLevelPopup>();
  // The dialog's title label doubles as the popup's tLevel.
  popup.tLevel = panel.transform().Find("Title")->object().GetComponent<Text>();
  for (int i = 0; i < 3; ++i) {
    // i = 0, 1, 2 gives x = -170, 0, 170, and the middle star sits 30 units above its neighbours.
    const float x = static_cast<float>(i - 1) * 170;
    const float y = i == 1 ? 250.0f : 220.0f;
    SceneObject& slot = CreateWidget("StarSlot" + std::to_string(i + 1), panel, kCentre, {x, y},
                                     {kPopupStarSize, kPopupStarSize});
    AddImage(slot, UiArt("star_off"));
    // The lit star is a child that covers the unlit picture at the same size, so hiding it
    // uncovers the empty slot. `popup.stars` holds the lit ones.
    SceneObject& star = CreateWidget("Star", slot, kCentre, {}, {kPopupStarSize, kPopupStarSize});
    AddImage(star, UiArt("star_on"));
    popup.stars[static_cast<size_t>(i)] = star;
  }
  popup.tTarget = AddBodyLabel(panel, "TTarget", {0, 60}, "");
  popup.tBest = AddBodyLabel(panel, "TBest", {0, -40}, "");
  // The component belongs to the root above these buttons, so the captured reference lasts as long
  // as they can be pressed.
  BuildWideButton("BPlay", panel, {0, -250}, texts::Get("level_popup.play"),
                  [&popup] { popup.bPlayClick(); });
  // Anchored to the panel's top right corner and pulled 40 units in, so it follows the corner if
  // the panel size changes.
  BuildRoundButton("BClose", panel, {1, 1}, {-40, -40}, "button_close",
                   [&popup] { popup.bCloseClick(); });
  root.SetActive(false);
  return root;
}

SceneObject& BuildRatePopup(SceneObject& canvas) {
  // The root is named by RatePopup's own constant, which keeps the object's name and the class in
  // step.
  SceneObject& root =
      BuildDialog(RatePopup::kObjectName, canvas, {820, 760}, texts::Get("rate.title"));
  SceneObject& panel = root.transform().Find("Panel")->object();
  auto& rate = root.AddComponent<RatePopup>();
  AddBodyLabel(panel, "TAsk", {0, 120}, texts::Get("rate.ask"));
  BuildWideButton("BRate", panel, {0, -40}, texts::Get("rate.rate"), [&rate] { rate.Rate(); });
  BuildWideButton("BNotNow", panel, {0, -230}, texts::Get("rate.not_now"),
                  [&rate] { rate.NotNow(); });
  root.SetActive(false);
  return root;
}
}  // namespace scenes

/*
 * Collects what a tap can reach on the screen, each with the area to tap. VisibleWidgets offers
 * every active object to both AddButton and AddLevelButton: the first takes the area from the
 * interface rectangle, the second projects a world position through the main camera. QuitsTheGame
 * keeps the quit button out of that list, and QuitButtonArea uses the same test to find it.
 */
#include "bot/visible_widgets.h"

#include "platform/base/screen.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "screens/level_btn.h"

namespace {
// A level button's tap area on the screen: a square around its centre.
constexpr float kLevelButtonPixels = 60;

// Anything under one pixel in either direction counts as off the screen, such as a strip 0.5 wide
// and 40 high.
bool OnScreen(const ScreenRect& area) {
  return area.width >= 1 && area.height >= 1;
}

ScreenRect ClippedToScreen(const ScreenRect& area) {
  return Intersect(
      area, {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

constexpr const char* kQuitDialog = "QuitDialog";
constexpr const char* kQuitButton = "BYes";

// Looks through all ancestors, so the button may sit at any depth in the dialog; a button of the
// same name elsewhere does not match.
bool QuitsTheGame(const SceneObject& object) {
  const Transform* parent = object.transform().parent();
  while (parent && parent->object().name() != kQuitDialog) parent = parent->parent();
  return parent && object.name() == kQuitButton;
}

void AddButton(std::vector<VisibleWidget>& widgets, SceneObject& object) {
  if (QuitsTheGame(object)) return;
  const Button* button = object.GetComponent<Button>();
  const UiRect* rect = object.GetComponent<UiRect>();
  if (!button || !rect || !button->isActiveAndEnabled() || !button->interactable()) return;
  const ScreenRect area = ClippedToScreen(rect->screenRect());
  if (OnScreen(area)) widgets.push_back({object.name(), &object, area});
}

void AddLevelButton(std::vector<VisibleWidget>& widgets, SceneObject& object) {
  const LevelBtn* level = object.GetComponent<LevelBtn>();
  const Camera* camera = Camera::main();
  if (!level || !camera || !level->isActiveAndEnabled() || !level->isOpen()) return;
  const Vec2 at = camera->WorldToScreenPoint(object.transform().position());
  const float half = kLevelButtonPixels / 2;
  // A centre at x 10 spans -20 to 40 and is clipped to 0 to 40, so the middle of the clipped area
  // still lies on the screen.
  const ScreenRect area = ClippedToScreen({at.x - half, at.y - half, 2 * half, 2 * half});
  if (OnScreen(area)) widgets.push_back({object.name(), &object, area});
}
}  // namespace

std::vector<VisibleWidget> VisibleWidgets() {
  std::vector<VisibleWidget> widgets;
  if (!World::exists()) return widgets;
  for (const auto& object : World::current().objects()) {
    if (!object->activeInHierarchy()) continue;
    AddButton(widgets, *object);
    AddLevelButton(widgets, *object);
  }
  return widgets;
}

ScreenRect QuitButtonArea() {
  if (!World::exists()) return {};
  const SceneObject* dialog = World::current().Find(kQuitDialog);
  if (!dialog || !dialog->activeInHierarchy()) return {};
  for (const auto& object : World::current().objects()) {
    if (!object->activeInHierarchy() || !QuitsTheGame(*object)) continue;
    // Returned unclipped, unlike the widget areas; a match without a rectangle is passed over and
    // the search goes on.
    if (const UiRect* rect = object->GetComponent<UiRect>()) return rect->screenRect();
  }
  return {};
}

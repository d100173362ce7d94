/*
 * Awake gathers the tagged level buttons, Start puts the avatar on the button of the last played
 * level and may send it on, and Update switches the gathered buttons on and off as the content
 * scrolls. The list is filled only in Awake, so a button created later is not switched here.
 */
#include "screens/select_level_control.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_rect.h"
#include "screens/avatar_walk.h"
#include "screens/button_level.h"
#include "screens/scene_change.h"
#include "screens/select_level_popup.h"

namespace {
Vec3 AnchoredPositionOf(const SceneObject& button) {
  const UiRect* rect = button.GetComponent<UiRect>();
  return rect ? Vec3(rect->anchoredPosition()) : Vec3{};
}
}  // namespace

void SelectLevelControl::Awake() {
  instance = this;
  if (selectLevelPopup) selectLevelPopupScript = selectLevelPopup->GetComponent<SelectLevelPopup>();
  for (SceneObject* tagged : world().FindAllWithTag("ButtonLevel")) {
    if (auto* button = tagged->GetComponent<ButtonLevel>()) btLevel.emplace_back(button);
  }
}

void SelectLevelControl::Start() {
  const int last = GameManager::dataSave ? GameManager::dataSave->lastLevel : 1;
  const int newest = GameManager::dataSave ? GameManager::dataSave->levelMax : 1;
  AvatarWalk* walk = avata ? avata->GetComponent<AvatarWalk>() : nullptr;
  const SceneObject* from = world().Find("Level_" + std::to_string(last));
  if (!from || !walk) return;
  walk->Place(AnchoredPositionOf(*from));
  // With lastLevel 4 and levelMax 5 the avatar walks from Level_4 to Level_5; with levelMax 4 it
  // stays on Level_4.
  const SceneObject* to = world().Find("Level_" + std::to_string(last + 1));
  if (to && last + 1 <= newest) walk->Walk(AnchoredPositionOf(*from), AnchoredPositionOf(*to));
}

// Keeps only the buttons near the visible part of the content active.
void SelectLevelControl::Update() {
  if (!contentRect) return;
  const float c = contentRect->anchoredPosition().y;
  for (const Handle<ButtonLevel>& button : btLevel) {
    if (!button) continue;
    const float depth = -button->Y;
    // At a scroll offset of 1000 the active depths lie between 1200 and 2500, so a button with Y
    // -1500 is on and one with Y -1100 is off.
    const bool shown = c + kShownFrom < depth && depth < c + kShownTo;
    if (button->object().activeSelf() != shown) button->object().SetActive(shown);
  }
}

void SelectLevelControl::bBackClick() {
  StartRoutine(scene_change::FadeThenLoad(scene_names::kHome));
}

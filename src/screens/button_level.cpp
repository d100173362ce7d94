/*
 * Shows one level's state from the saved progress and opens the level popup when pressed. Awake
 * collects the components and sprites that Start needs to choose a picture; OnClick reads the save
 * again, so it judges by the progress at that moment.
 */
#include "screens/button_level.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "screens/avatar_walk.h"
#include "screens/select_level_control.h"
#include "screens/select_level_popup.h"

void ButtonLevel::Awake() {
  image = object().GetComponent<Image>();
  rect = object().GetComponent<UiRect>();
  if (tLevel) tLevel->text(std::to_string(level));
  // If a type is listed twice, try_emplace keeps the first sprite.
  for (const SpriteStruct& entry : sprites) SpriteDic.try_emplace(entry.spriteType, entry.spr);
}

void ButtonLevel::Start() {
  object().name("Level_" + std::to_string(level));
  // Without save data only level 1 counts as open. With levelMax 5, level 6 is locked, 5 is
  // PRE_PLAY and 4 is PASS.
  const int newest = GameManager::dataSave ? GameManager::dataSave->levelMax : 1;
  if (newest < level) {
    SetSprite(SpriteType::LOCK);
  } else {
    SetSprite(level == newest ? SpriteType::PRE_PLAY : SpriteType::PASS);
  }
  ShowStars(stars, StoredStars(level));
  if (rect) Y = rect->anchoredPosition().y;
  if (tLevel) tLevel->object().SetActive(false);
}

void ButtonLevel::SetSprite(SpriteType type) {
  const auto it = SpriteDic.find(type);
  if (image && it != SpriteDic.end()) image->sprite(it->second);
}

void ButtonLevel::OnClick() {
  SelectLevelControl* list = SelectLevelControl::instance.get();
  if (!list || !GameManager::dataSave) return;
  SelectLevelPopup* popup = list->selectLevelPopupScript.get();
  // Presses are ignored while the popup is up, so the chosen level cannot change beneath it.
  if (!popup || popup->object().activeSelf()) return;
  if (GameManager::dataSave->levelMax < level) return;
  GameManager::dataSave->lastLevel = level;
  if (list->avata && rect) {
    if (auto* walk = list->avata->GetComponent<AvatarWalk>()) walk->Place(rect->anchoredPosition());
  }
  // Set before activation, so that whatever the popup does on becoming active already finds this
  // level.
  popup->level = level;
  popup->object().SetActive(true);
  GameManager::SaveData();
}

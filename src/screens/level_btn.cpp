/*
 * Draws one level button on the map and turns a completed press into a chosen level. Start builds
 * the look from the save record and the sprites held by the map's controller, and may move the
 * camera to this button. On release the button checks that the choice is allowed, then updates the
 * record, the avatar, the popup and the light ring before saving.
 */
#include "screens/level_btn.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "screens/avatar_walk.h"
#include "screens/select_level_controler.h"
#include "screens/select_level_popup.h"
#include "screens/world_camera_behaviour.h"

namespace {
constexpr float kPressedShade = 0.8f;
constexpr Vec3 kAvatarAbove{0, 1, 0};

void ShowSprite(const Handle<SceneObject>& object, const Sprite* sprite) {
  if (!object || !sprite) return;
  if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite(sprite);
}

// Without a save record only levels up to 1 are open, and level 1 counts as the last played.
int LevelMax() {
  return GameManager::dataSave ? GameManager::dataSave->levelMax : 1;
}
int LastLevel() {
  return GameManager::dataSave ? GameManager::dataSave->lastLevel : 1;
}
}  // namespace

bool LevelBtn::isOpen() const {
  return level <= LevelMax();
}

void LevelBtn::Start() {
  OpenMapHereIfPlayedLast();
  // The renderer must be found before ShowLockState, which sets its sprite.
  spr = object().GetComponent<SpriteRenderer>();
  ShowNumber();
  ShowLockState();
  ShowStarsOfRecord();
}

// Not clamped: the camera's first drag brings it inside the map.
void LevelBtn::OpenMapHereIfPlayedLast() {
  if (level != LastLevel()) return;
  Camera* camera = Camera::main();
  WorldCameraBehaviour* view =
      camera ? camera->object().GetComponent<WorldCameraBehaviour>() : nullptr;
  if (!view) return;
  const float y = transform().position().y;
  // A lower level leaves the camera where it is; UpdateCamera is called either way.
  if (y >= kOpenOnLevelHeight) {
    view->targetPosition = {0, y, -10};
    view->transform().position({0, y, -10});
  }
  view->UpdateCamera();
}

void LevelBtn::ShowNumber() {
  object().name("level_" + std::to_string(level));
  const std::string digits = std::to_string(level);
  const SelectLevelControler* map = SelectLevelControler::instance.get();
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (!numbers[i]) continue;
    // Digit objects beyond the number's length are hidden: level 12 shows the first two and hides
    // the rest.
    const bool shown = i < digits.size();
    numbers[i]->SetActive(shown);
    if (shown && map) ShowSprite(numbers[i], map->sprNumber[static_cast<size_t>(digits[i] - '0')]);
  }
  if (number) {
    const float count = static_cast<float>(digits.size());
    // Shifts the holder left by half the distance between the first and last digit: 0 for one
    // digit, -0.15 for two, -0.3 for three.
    number->transform().localPosition({-(count - 1) * kDigitPitch / 2, 0, 0});
  }
}

void LevelBtn::ShowLockState() {
  const SelectLevelControler* map = SelectLevelControler::instance.get();
  const bool open = isOpen();
  // Sprite 2 is for locked levels, 1 for the highest open one and 0 for those below it. With
  // levelMax 5, level 6 takes 2, level 5 takes 1 and level 4 takes 0.
  if (map && spr) spr->sprite(map->sprBtn[!open ? 2 : level == LevelMax() ? 1 : 0]);
  if (number) number->SetActive(open);
}

void LevelBtn::ShowStarsOfRecord() {
  if (const SelectLevelControler* map = SelectLevelControler::instance.get()) {
    for (const Handle<SceneObject>& star : stars) {
      if (!star) continue;
      ShowSprite(star, map->star);
      if (Transform* slot = star->transform().parent())
        ShowSprite(slot->object().handle(), map->star0);
    }
  }
  ShowStars(stars, StoredStars(level));
}

void LevelBtn::OnPointerDown() {
  Tint(kPressedShade);
}

// The tint is undone before any check, so a refused press does not leave the button dark. Nothing
// is chosen while time is stopped, the level is locked or the popup is already open.
void LevelBtn::OnPointerUp() {
  Tint(1);
  SelectLevelControler* map = SelectLevelControler::instance.get();
  if (Time::timeScale() <= 0 || !map || !GameManager::dataSave || !isOpen()) return;
  if (!ReleasedOverButton()) return;
  SelectLevelPopup* popup = map->selectLevelPopupScript.get();
  if (!popup || popup->object().activeSelf()) return;
  GameManager::dataSave->lastLevel = level;
  const Vec3 at = transform().position();
  if (map->avata) {
    if (auto* walk = map->avata->GetComponent<AvatarWalk>()) walk->Place(at + kAvatarAbove);
  }
  // The level is set while the popup is still inactive, so whatever runs on its activation finds
  // the new number.
  popup->level = level;
  popup->object().SetActive(true);
  if (map->lightRing) map->lightRing->transform().position(at);
  GameManager::SaveData();
}

// A press that slid off the button before its release is a change of mind, not a choice.
bool LevelBtn::ReleasedOverButton() const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const Vec3 at = camera->ScreenToWorldPoint(Input::pointerPosition());
  for (const Collider* collider : Physics::OverlapPoint(at.xy())) {
    if (&collider->object() == &object()) return true;
  }
  return false;
}

void LevelBtn::Tint(float shade) {
  if (!spr) return;
  const Color c = spr->color();
  // Keeps the sprite's own alpha and replaces only red, green and blue.
  spr->color({shade, shade, shade, c.a});
}

/*
 * Creates the common objects of a screen, each builder making its object and adding the components
 * it needs. EnsureRunState has to run before any builder that reads the level table or the save
 * record. The canvas has to exist before the area above the banner, which is made as its child.
 */
#include "scenes/screen_parts.h"

#include "audio/sound_manager_factory.h"
#include "game_data/game_manager.h"
#include "game_data/load_game_data.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "scenes/cover_view.h"
#include "scenes/pause_on_focus_loss.h"
#include "scenes/play_art.h"
#include "scenes/relayout_on_resize.h"
#include "screens/fading.h"
#include "services/ads/ads_banner.h"

namespace scenes {
namespace {
constexpr int kBackgroundOrder = -200;
constexpr float kBackgroundPixelsPerUnit = 100;
}  // namespace

void EnsureRunState() {
  // Each is read only while empty or missing, so a return to the screen keeps the progress already
  // in memory.
  if (GameManager::dataDic.empty()) LoadGameData().LoadData();
  if (!GameManager::dataSave) GameManager::LoadSavedData();
  CreateSoundManager();
}

Camera& BuildScreenCamera(float halfHeight) {
  SceneObject& object = SceneObject::Create("Main Camera");
  object.tag("MainCamera");
  object.transform().position({0, 0, -10});
  auto& camera = object.AddComponent<Camera>();
  camera.orthographicSize(halfHeight);
  return camera;
}

SceneObject& BuildCoverBackground(const std::string& assetPath) {
  SceneObject& object = SceneObject::Create("Background");
  AddPicture(object, Sprites::Get(assetPath, kBackgroundPixelsPerUnit), kBackgroundOrder);
  object.AddComponent<CoverView>();
  return object;
}

void BuildFader() {
  SceneObject::Create("Fading").AddComponent<Fading>();
}

void BuildScreenGuards(std::function<void()> relayout) {
  SceneObject& guards = SceneObject::Create("ScreenGuards");
  guards.AddComponent<PauseOnFocusLoss>();
  // With an empty function no resize watcher is added, and the guards only handle focus.
  if (relayout) guards.AddComponent<RelayoutOnResize>().relayout = std::move(relayout);
}

SceneObject& BuildAboveBanner(SceneObject& canvas) {
  SceneObject& area = SceneObject::Create("AboveBanner", &canvas);
  auto& rect = area.AddComponent<UiRect>();
  rect.Stretch();
  // Shrinking a centred rect takes half the band's height from each end; moving it up by the other
  // half puts the top edge back and leaves the whole gap at the bottom.
  rect.sizeDelta({0, -AdsBanner::kReservedHeight});
  rect.anchoredPosition({0, AdsBanner::kReservedHeight / 2});
  return area;
}

SceneObject& BuildCanvas(int sortingOrder) {
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.AddComponent<Canvas>().sortingOrder(sortingOrder);
  return canvas;
}
}  // namespace scenes

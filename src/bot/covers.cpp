#include "bot/covers.h"

#include <algorithm>
#include <array>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace covers {
namespace {
// Every popup, panel and dialog of the game, by object name.
constexpr std::array kCoverNames{
    "WinLosePopup",     "PausePopup", "OutOffBall", "ExitDilog",    "ShopPanel",    "ShopCoin",
    "SelectLevelPopup", "RatePopup",  "QuitDialog", "GetFreeCoins", "LanguageList",
};
constexpr const char* kAdCardName = "AdStandInCard";

// Where an object is drawn among the interface: its canvas's order, then its place among the
// siblings on the way down from that canvas (later siblings draw on top).
std::vector<int> DrawKey(const SceneObject& object) {
  std::vector<int> path;
  const Transform* at = &object.transform();
  int order = 0;
  while (at) {
    if (const Canvas* canvas = at->object().GetComponent<Canvas>()) {
      order = canvas->sortingOrder();
      break;
    }
    const Transform* parent = at->parent();
    if (!parent) break;
    const auto& siblings = parent->children();
    path.push_back(
        static_cast<int>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    at = parent;
  }
  path.push_back(order);
  std::reverse(path.begin(), path.end());
  return path;
}

void AddIfShown(std::vector<Cover>& shown, const char* name, bool adCard) {
  SceneObject* object = World::current().Find(name);
  if (object && object->activeInHierarchy()) shown.push_back({name, object, adCard});
}
}  // namespace

std::vector<Cover> Shown() {
  std::vector<Cover> shown;
  if (!World::exists()) return shown;
  for (const char* name : kCoverNames) AddIfShown(shown, name, false);
  AddIfShown(shown, kAdCardName, true);
  std::stable_sort(shown.begin(), shown.end(), [](const Cover& a, const Cover& b) {
    return DrawKey(*a.object) < DrawKey(*b.object);
  });
  return shown;
}

bool Inside(const SceneObject& object, const SceneObject& cover) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    if (&at->object() == &cover) return true;
  }
  return false;
}

std::string Names(const std::vector<Cover>& shown) {
  std::string names;
  for (const Cover& cover : shown) names += (names.empty() ? "" : ", ") + cover.name;
  return names.empty() ? "nothing" : names;
}

}  // namespace covers

#pragma once
// What covers the screen: the popups, panels and dialogs of every scene and the full-screen ad
// cards, each while its object is shown. The monkey's watch reads them to tell what the player
// can reach: only the topmost cover takes input while any is shown.

#include <string>
#include <vector>

#include "platform/base/handle.h"

class SceneObject;

namespace covers {

struct Cover {
  std::string name;
  Handle<SceneObject> object;
  bool adCard = false;
};

// The covers shown now, in drawing order (the topmost last).
std::vector<Cover> Shown();
// Whether `object` is `cover` or lies inside it.
bool Inside(const SceneObject& object, const SceneObject& cover);
// The names of `shown`, for a failure line ("PausePopup, ExitDilog").
std::string Names(const std::vector<Cover>& shown);

}  // namespace covers

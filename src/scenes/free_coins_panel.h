#pragma once
// The free-coins panel (GetFreeCoinControl) with its watch-video entry, the list that takes the
// rate entry, and the no-entries text. Built inactive under `canvas`; a screen shows it by
// activating the returned root, and the panel's close button hides it again.

class SceneObject;

namespace scenes {
SceneObject& BuildFreeCoinsPanel(SceneObject& canvas);
}  // namespace scenes

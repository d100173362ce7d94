#pragma once
// The coin shop (ShopCoinControl): the player's coins and a video for free coins. Built inactive
// under `canvas`; a screen shows it by activating the returned root, its close button hides it.

class SceneObject;

namespace scenes {
SceneObject& BuildCoinShopPanel(SceneObject& canvas);
}  // namespace scenes

#pragma once
// Pieces every screen around play is built from: the run's state when a screen is the first
// scene of a run, the camera, a background that covers the view, the fader, the guards (focus
// pause, new layout after a resize) and the interface canvas.

#include <functional>
#include <string>

class Camera;
class SceneObject;

namespace scenes {
// Reads the level table and the save record and makes the sound manager, when a run starts on
// this screen (the loading screen does all three first otherwise).
void EnsureRunState();
// The main camera, showing `halfHeight` world units above and below its centre.
Camera& BuildScreenCamera(float halfHeight);
// A picture that always covers the whole view of the main camera, behind everything.
SceneObject& BuildCoverBackground(const std::string& assetPath);
// The scene's screen fader.
void BuildFader();
// Play pauses while the game is out of focus; `relayout` (if given) runs when the window changes
// shape.
void BuildScreenGuards(std::function<void()> relayout = {});
SceneObject& BuildCanvas(int sortingOrder = 0);
// The part of `canvas` above the ad banner's band at the bottom edge: the widgets of a screen
// that shows the banner go here, so none is covered by it.
SceneObject& BuildAboveBanner(SceneObject& canvas);
}  // namespace scenes

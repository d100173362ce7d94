#pragma once
// The interactive widgets a player can see and tap now: active, interactable interface buttons
// on the screen, and the open level buttons of the world map.

#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/render/draw_target.h"

class SceneObject;

struct VisibleWidget {
  std::string name;
  Handle<SceneObject> object;
  ScreenRect area;  // screen pixels, clipped to the screen
};

// Every widget a player can see and tap, but the quit dialog's "Yes": a monkey that quit the game
// would end its own run.
std::vector<VisibleWidget> VisibleWidgets();
// The screen area of the button that quits the game, while it is shown (else empty).
ScreenRect QuitButtonArea();

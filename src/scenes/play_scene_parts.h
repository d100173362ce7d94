#pragma once
// The objects of the play scene that its builders hand to each other while the scene is built.

#include "platform/base/handle.h"
#include "scenes/play_layout.h"

class Image;
class SceneObject;
class Text;

namespace scenes {

struct PlayWorldParts {
  Handle<SceneObject> camera;
  Handle<SceneObject> background;
  Handle<SceneObject> board;
  Handle<SceneObject> shooter;   // where the shot ball sits
  Handle<SceneObject> nextBall;  // the next-ball display
  Handle<SceneObject> swapRing;  // the swap button's turning picture
  Handle<SceneObject> minBoardPos;
  Handle<SceneObject> minJarPos;
  Handle<SceneObject> jarGroup;
  Handle<SceneObject> jars[play_layout::kJarCount];
  Handle<SceneObject> lossLine;
  Handle<SceneObject> topRowEcho;
};

struct PlayInterfaceParts {
  Handle<SceneObject> canvas;
  Handle<SceneObject> pauseButton;
  Handle<Image> missionIcon;
  Handle<Text> missionCounter;
  Handle<Image> scoreBar;
  Handle<Text> scoreLabel;
  Handle<SceneObject> scoreStars[3];
  Handle<SceneObject> swapButton;  // the press area over the swap ring
  Handle<Text> shotsLabel;
  Handle<Image> powerBar;  // its parent is the bar's holder
  Handle<SceneObject> boosters[3];
  Handle<Text> boosterCounts[3];
  Handle<Text> comboCallOut;  // "Combo x3!" over the board, hidden between combos
  Handle<Text> message;  // a line across the middle, hidden until needed (a level that cannot load)
};

// The popups and panels, each hidden until used (play_popups.cpp).
struct PlayPopupParts {
  Handle<SceneObject> resultBanner;
  Handle<SceneObject> resultPopup;
  Handle<SceneObject> pausePopup;
  Handle<SceneObject> outOfBalls;
  Handle<Text> outOfBallsTitle;
  Handle<Text> outOfBallsGift;
  Handle<Text> outOfBallsCoins;
  Handle<SceneObject> exitDialog;
  Handle<SceneObject> boosterShop;
  Handle<SceneObject> coinShop;
};

// Builders of the two halves (play_world.cpp, play_interface.cpp).
PlayWorldParts BuildPlayWorld(const play_layout::PlayPositions& at);
// Moves the world's markers, camera and background to the positions of a new screen shape.
void RelayoutPlayWorld(const PlayWorldParts& world, const play_layout::PlayPositions& at);
PlayInterfaceParts BuildPlayInterface(const play_layout::PlayPositions& at,
                                      const PlayWorldParts& world);
PlayPopupParts BuildPlayPopups();
// The level controller, the board controller, the jars and the booster buttons
// (play_controllers.cpp).
void BuildPlayControllers(const PlayWorldParts& world, const PlayInterfaceParts& ui,
                          const PlayPopupParts& popups);

}  // namespace scenes

#pragma once
// The result banner: a picture saying won or lost. Once shown it waits on real time (so it also
// runs while play is frozen), offers the rate popup to a player who has not rated the game yet,
// then hides itself and opens the result popup.

#include <array>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class Image;
class SceneObject;
class Sprite;

class WinLoseNotification : public Component {
 public:
  Handle<SceneObject> popupRate;       // the rate popup; none yet means no rating is asked
  std::array<const Sprite*, 2> spr{};  // 0: the won banner, 1: the lost banner
  Handle<Image> img;

  static constexpr float kWait = 1.0f;  // real seconds before and after the rate popup

  bool isWinner() const { return _isWinner; }
  // Stores the result, shows its banner and starts the way to the result popup.
  void isWinner(bool value);

  void Awake() override;

 private:
  Routine ShowThenOpenPopup();

  bool _isWinner = false;
};

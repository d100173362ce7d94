#pragma once
// One booster button of the play scene with the count the player owns. Pressed while play runs,
// it loads its booster into the shot ball (one of the count is used and saved), or opens the
// booster shop when none is left.

#include "game_data/ball_sprite_define.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"

class Image;
class SceneObject;
class Text;

class Item : public Component {
 public:
  static constexpr int kCountFont = 32;  // a count of 1 or more
  static constexpr int kBuyFont = 46;    // "+": none left, press to buy

  Handle<Text> tNumValue;
  static inline Item* instance = nullptr;
  BallSpriteType type = BallSpriteType::b_p;
  Handle<Image> render;
  Handle<SceneObject> shopPanel;

  int num() const { return _num; }
  // Stores the count and shows it: the number, or "+" in the larger font when none is left.
  void num(int value);
  // Shows the count the save record holds for this button's booster.
  void SetNum();
  // The press on the button.
  void Press();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Loads the booster into the shot ball and uses one, unless the shot ball is a booster or the
  // power ball already (or the use cannot be saved).
  void UseOne();
  int _num = 0;
};

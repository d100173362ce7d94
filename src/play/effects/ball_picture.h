#pragma once
// A component that shows one ball kind on its object's sprite renderer: setting `type` stores the
// kind and shows its picture.

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/core/component.h"

class SpriteRenderer;

class BallPicture : public Component {
 public:
  BallSpriteType type() const { return _type; }
  void type(BallSpriteType kind) {
    _type = kind;
    Init();
  }
  // Shows the kind's picture, taking the renderer first if there is none yet.
  virtual void Init();

 protected:
  SpriteRenderer* renderer();

  BallSpriteType _type = BallSpriteType::b_1;
  Handle<SpriteRenderer> render;
};

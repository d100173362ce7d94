#pragma once
// Shows on a jar's label the picture that its ball kind has in this play (the colours are
// shuffled each time the play scene starts, so the picture is taken once the catalogue exists).

#include "game_data/ball_sprite_define.h"
#include "platform/core/component.h"

class JarBallPicture : public Component {
 public:
  BallSpriteType type = BallSpriteType::b_1;

  void Start() override;
};

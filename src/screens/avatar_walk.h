#pragma once
// The player's marker on the level selection: it walks from one level to another over
// 2 seconds of game time. Positions are world positions, or anchored positions when the avatar
// is an interface widget (the list layout).

#include "platform/base/math.h"
#include "platform/core/component.h"

class AvatarWalk : public Component {
 public:
  static constexpr float kSpeed = 0.5f;  // share of the walk per second

  // Puts the avatar on `at` at once (ending any walk).
  void Place(Vec3 at);
  void Walk(Vec3 from, Vec3 to);
  bool walking() const { return walking_; }
  Vec3 position() const;

  void Update() override;

 private:
  void MoveTo(Vec3 at);
  Vec3 from_;
  Vec3 to_;
  float t_ = 0;
  bool walking_ = false;
};

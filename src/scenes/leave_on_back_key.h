#pragma once
// Escape (the phone's back key) leaves the game. Stands in for the exit dialog of the play
// scene until that dialog exists.

#include "platform/core/component.h"

class LeaveOnBackKey : public Component {
 public:
  void Update() override;
};

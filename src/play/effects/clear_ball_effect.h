#pragma once
// The burst where a ball is cleared; its own animation calls Clear when it is done.

#include "platform/core/component.h"

class ClearBallEffect : public Component {
 public:
  void Clear();
};

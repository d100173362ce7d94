#pragma once
// The input stage of the frame: applies the pointer and back-key events queued since the last
// frame. The window backend feeds its events before this stage runs (it is added first).

#include "platform/core/engine_system.h"

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  void BeginFrame() override;
};

/*
 * Resets the shared Input state at construction and forwards each frame start to it.
 */
#include "platform/input/input_system.h"

#include "platform/input/input.h"

InputSystem::InputSystem() {
  Input::Reset();
}

void InputSystem::BeginFrame() {
  Input::BeginFrame();
}

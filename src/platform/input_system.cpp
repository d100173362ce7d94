/*
 * Clears the shared Input state when built, then passes frame starts on to it.
 */
#include "platform/input_system.h"

#include "platform/input.h"

InputSystem::InputSystem() {
  Input::Reset();
}

void InputSystem::BeginFrame() {
  Input::BeginFrame();
}

/*
 * Checks the back key on every update and quits on the press itself.
 */
#include "scenes/leave_on_back_key.h"

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

void LeaveOnBackKey::Update() {
  if (!Input::GetBackKeyDown()) return;
  debug::Log("back key: leaving the game");
  Device::Quit();
}

#include "scenes/leave_on_back_key.h"

#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"

void LeaveOnBackKey::Update() {
  if (!Input::GetBackKeyDown()) return;
  debug::Log("back key: leaving the game");
  Device::Quit();
}

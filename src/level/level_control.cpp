/*
 * Lets the first Win or Lose decide the level and publishes the live controller through a static
 * pointer.
 */
#include "level/level_control.h"

#include "platform/log.h"

LevelControl* LevelControl::instance = nullptr;

void LevelControl::Awake() { instance = this; }

void LevelControl::OnDestroy() {
  // Another controller may have taken the pointer since; it must keep it.
  if (instance == this) instance = nullptr;
}

void LevelControl::Win() {
  if (_haveWinner) return;
  _haveWinner = true;
  ++winCount;
}

void LevelControl::Lose() {
  if (_haveWinner) return;
  _haveWinner = true;
  ++loseCount;
  debug::Log("LOOOOOOSE");
}

/*
 * Passes the level's board calls on to GameplayControl::instance; without one, building only logs
 * an error and IsEmpty() is true, which CheckLoseTimer takes as a win.
 */
#include "play/level/gameplay_board.h"

#include "platform/base/log.h"
#include "play/board/gameplay_control.h"

void GameplayBoard::CreateTable(const std::vector<std::u16string>& rows) {
  if (!GameplayControl::instance) {
    debug::LogError("the play scene has no board controller to build the level on");
    return;
  }
  GameplayControl::instance->CreateTable(rows);
}

bool GameplayBoard::IsEmpty() const {
  return !GameplayControl::instance || GameplayControl::instance->listEnabledBalls.empty();
}

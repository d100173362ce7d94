#pragma once
// The endless level on the small board scene, as the level controller sets it up: 15 random rows,
// the board at 8.55, and a loss line.

#include <cmath>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"
#include "support/board_scene.h"

class EndlessBoardTest : public BoardTest {
 protected:
  // The loss line stands at `lossLineY`, or nowhere when it is NAN.
  void BuildEndless(float lossLineY = -1.35f) {
    GameManager::gameMode = GameManager::GameModeType::ENDLESS;
    BuildLevel({}, LevelControl::kMissionEndless, 9999);
    if (std::isnan(lossLineY)) return;
    SceneObject& line = SceneObject::Create("LastPosEndlessMode");
    line.transform().position({0, lossLineY, 0});
    gc().lastPosEndlessMode = line;
  }
  float BoardY() const { return board->transform().position().y; }
};

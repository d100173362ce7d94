#pragma once
// The play scene's board controller as the level sees it. Looks the controller up at each call,
// so it serves whichever board the current play scene has.

#include "play/level/level_board.h"

class GameplayBoard : public LevelBoard {
 public:
  void CreateTable(const std::vector<std::u16string>& rows) override;
  bool IsEmpty() const override;
};

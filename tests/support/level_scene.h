#pragma once
// A small play scene for the level rules: a camera, a canvas holding the level's labels, score
// bar, three star slots and mission icon, the flying-star template, a stand-in board, and a
// level table with a fresh save record.

#include <memory>
#include <string>
#include <vector>

#include "game_data/level_data_module.h"
#include "platform/core/template.h"
#include "platform/render/sprite.h"
#include "play/level/level_board.h"
#include "play/level/level_control.h"
#include "support/engine_fixture.h"

// Records the rows it is built from; empty or not as the test says.
class StandInBoard : public LevelBoard {
 public:
  void CreateTable(const std::vector<std::u16string>& rows) override { tables.push_back(rows); }
  bool IsEmpty() const override { return empty; }

  std::vector<std::vector<std::u16string>> tables;
  bool empty = true;
};

class LevelSceneTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds a classic level to the level table.
  LevelDataModule& AddLevel(int number, int mission, int shots = 20, int maxScore = 1000);
  // Builds the scene for classic level `number` (or endless mode) and runs the level's set-up.
  LevelControl& StartLevel(int number);
  LevelControl& StartEndless();

  LevelControl& level() { return *level_; }
  StandInBoard& board() { return *board_; }
  SceneObject& starSlot(int i) { return *level_->scoreStar[static_cast<size_t>(i)]; }
  // Every live object carrying a component of type T, in creation order.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (const auto& object : engine_world().objects()) {
      if (object->destroyPending()) continue;
      if (T* c = object->GetComponent<T>()) found.push_back(c);
    }
    return found;
  }
  // A sprite of this test (no file behind it).
  const Sprite* TestSprite(const std::string& name);

  Template starTemplate;

 private:
  LevelControl& BuildScene();
  World& engine_world() const { return const_cast<LevelSceneTest*>(this)->world(); }

  LevelControl* level_ = nullptr;
  StandInBoard* board_ = nullptr;
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

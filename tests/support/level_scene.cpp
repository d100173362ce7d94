/*
 * Builds a play scene in code and runs the real LevelControl on it. SetUp resets the global game
 * state, a test fills the level table with AddLevel, and StartLevel or StartEndless sets the mode
 * and goes on to BuildScene. That wires the labels, images, slots and board into the control
 * before the single Step that runs its set-up. level() and board() return what BuildScene noted
 * down, so they may be called only after a start.
 */
#include "support/level_scene.h"

#include "game_data/game_manager.h"
#include "platform/base/run_summary.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/effects/get_star_effect.h"

void LevelSceneTest::SetUp() {
  EngineTest::SetUp();
  GameManager::Reset();
  RunSummary::Clear();
  Time::timeScale(1);
  GameManager::dataSave = DataSaveModule::Fresh(GameManager::numLevel);
  GameManager::dataDic.clear();
  starTemplate = Template("star", [](SceneObject& root) { root.AddComponent<GetStarEffect>(); });
}

// Undoes SetUp in reverse: the engine goes first and GameManager is reset last.
void LevelSceneTest::TearDown() {
  Time::timeScale(1);
  EngineTest::TearDown();
  GameManager::Reset();
}

// A second call with the same number rewrites the same entry. The two rows have 11 and 10 cells.
LevelDataModule& LevelSceneTest::AddLevel(int number, int mission, int shots, int maxScore) {
  LevelDataModule& entry = GameManager::dataDic[number];
  entry.levelId = number;
  entry.missionId = mission;
  entry.numBubble = shots;
  entry.maxScore = maxScore;
  entry.listLines = {u"11111111111", u"2222222222"};
  return entry;
}

// Each sprite sits behind its own unique_ptr, so a returned pointer stays good while the vector
// grows, until the fixture goes.
const Sprite* LevelSceneTest::TestSprite(const std::string& name) {
  sprites_.push_back(std::make_unique<Sprite>(name, Vec2{64, 64}, TexelRect{0, 0, 64, 64},
                                              Vec2{0.5f, 0.5f}, 512.0f, false));
  return sprites_.back().get();
}

LevelControl& LevelSceneTest::StartLevel(int number) {
  GameManager::gameMode = GameModeType::CLASSIC;
  GameManager::curretnLevel = number;
  return BuildScene();
}

LevelControl& LevelSceneTest::StartEndless() {
  GameManager::gameMode = GameModeType::ENDLESS;
  return BuildScene();
}

LevelControl& LevelSceneTest::BuildScene() {
  World& w = world();
  w.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize(5.2f);
  SceneObject& canvas = w.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  const auto label = [&](const char* name) {
    return &w.CreateObject(name, &canvas).AddComponent<Text>();
  };
  const auto image = [&](const char* name) {
    return &w.CreateObject(name, &canvas).AddComponent<Image>();
  };

  SceneObject& controller = w.CreateObject("LevelControl");
  LevelControl& lc = controller.AddComponent<LevelControl>();
  auto board = std::make_unique<StandInBoard>();
  // The plain pointer has to be taken before the move below, which leaves `board` empty.
  board_ = board.get();
  lc.UseBoard(std::move(board));
  lc.tScore = label("tScore");
  lc.tNumBall = label("tNumBall");
  lc.tTargetValue = label("tTargetValue");
  lc.tMessage = label("tMessage");
  lc.tMessage->object().SetActive(false);
  lc.targetImage = image("targetImage");
  lc.targetImage->rect().anchoredPosition({300, 800});
  lc.scoreBar = image("scoreBar");
  for (int i = 0; i < 3; ++i) {
    SceneObject& slot = w.CreateObject("star" + std::to_string(i), &canvas);
    // The slots stand 150 apart, at x = -300, -150 and 0.
    slot.AddComponent<UiRect>().anchoredPosition({-300.0f + 150.0f * static_cast<float>(i), 850});
    lc.scoreStar[static_cast<size_t>(i)] = slot;
  }
  for (const char* icon : {"icon_top", "icon_bird", "icon_dragon", "icon_timer"}) {
    lc.listMissionSprites.push_back(TestSprite(icon));
  }
  // The template was made in SetUp, so a derived fixture must run this SetUp before it starts a
  // level.
  lc.getStarEffectPrefap = starTemplate;
  level_ = &lc;
  Step();  // the level's set-up runs before its first frame
  return lc;
}

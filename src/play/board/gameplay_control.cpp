/*
 * Builds the play board, answers questions about its cells, and runs the countdowns that turn a
 * landed shot into cleared groups. Awake publishes the instance that balls and effects reach
 * through BoardGrid::current, and Start then places the scene and arms the first board move.
 * CreateTable fills listAllBalls with the whole grid and listEnabledBalls with the occupied cells,
 * which the depth and colour queries read. A landing fills listMatchingBalls and sets a timer;
 * Update counts it down, and ResolveMatches clears the group or counts a miss before starting the
 * drop check.
 */
#include "play/board/gameplay_control.h"

#include <algorithm>
#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "play/balls/ball.h"
#include "play/balls/bullet_ball.h"
#include "play/effects/clear_feedback.h"
#include "play/effects/direct_dot.h"
#include "play/effects/next_bullet_ball.h"
#include "play/effects/world_point.h"
#include "play/level/level_control.h"

GameplayControl* GameplayControl::instance = nullptr;

BoardGrid* BoardGrid::current() {
  return GameplayControl::instance;
}

namespace {
// Puts an object at a world point: a widget through its layout rectangle, anything else directly.
void PlaceAt(SceneObject& object, Vec3 world) {
  if (auto* rect = object.GetComponent<UiRect>()) {
    rect->SetWorldPosition(world);
  } else {
    object.transform().position(world);
  }
}

constexpr float kColumnPitch = 0.5f;
constexpr float kRowPitch = 0.45f;
constexpr float kOddRowShift = 0.25f;
constexpr float kLeftColumnX = -2.5f;
constexpr float kBoardBuildY = 0.3f;
constexpr float kClassicStartPerRow = 0.475f;
constexpr float kEndlessStartY = 8.55f;
constexpr float kVisibleHalfWidth = 2.925f;
constexpr float kRestBelowMinBoard = 3.45f;
constexpr float kEndlessRestY = 1.75f;
constexpr float kStartMoveDelay = 0.1f;
constexpr float kPowerBarBelowShot = -0.217f;
constexpr float kMatchClearStep = 0.02f;
constexpr int kMissPenalty = 100;
constexpr int kMinGroup = 3;
constexpr float kDragonFirstDelay = 1.0f;
constexpr float kDragonPeriod = 15.0f;
constexpr int kPlayFrameRate = 120;

bool IsOddRow(int row) {
  return row % 2 != 0;
}

// Row 2, column 3 lies at 0.5 * 3 - 2.5 = -1. Row 3, column 3 is shifted to -0.75, midway between
// columns 3 and 4 of the even rows.
float CellX(int row, int column) {
  return kColumnPitch * static_cast<float>(column) + kLeftColumnX +
         (IsOddRow(row) ? kOddRowShift : 0);
}

bool EndlessMode() {
  return GameManager::gameMode == GameManager::GameModeType::ENDLESS;
}
}  // namespace

// ---- Creation and start ------------------------------------------------------------------

void GameplayControl::Awake() {
  SizeCamera();
  if (nextBulletBall) nextBulletBallscr = nextBulletBall->GetComponent<NextBulletBall>();
  combo = 0;
  if (powerBar) powerBar->fillAmount(0);
  listMatchingBalls.clear();
  listNoDropBalls.clear();
  instance = this;
  CreateDirectDots();
}

void GameplayControl::OnDestroy() {
  // The pointer is dropped only while it still names this object, so a newer board whose Awake has
  // already run stays current.
  if (instance == this) instance = nullptr;
}

void GameplayControl::SizeCamera() {
  Camera* camera = Camera::main();
  if (!camera || camera->pixelHeight() <= 0) return;
  const float aspect =
      static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
  // The orthographic size is half the visible height, so dividing by the aspect keeps the visible
  // width fixed on every screen. At 1080 by 1920 the aspect is 0.5625 and the size becomes 5.2.
  camera->orthographicSize(kVisibleHalfWidth / aspect);
}

void GameplayControl::CreateDirectDots() {
  directDotList.clear();
  if (!directDotPrefap) return;
  for (int i = 0; i < kDotCount; ++i) {
    SceneObject& dot = directDotPrefap.Instantiate();
    directDotList.emplace_back(dot.GetComponent<DirectDot>());
    // The dots are made once and start out inactive; directDotList keeps them for reuse.
    dot.SetActive(false);
  }
}

void GameplayControl::Start() {
  ++GameManager::gameplayCount;
  ChooseBackground();
  StartRoutine(CreateNewShotBall());
  PlaceSceneParts();
  const LevelControl* lc = LevelControl::instance;
  if (lc && lc->missionId == LevelControl::kMissionEndless) {
    // No panel behind the endless board (the panel stands still where the board rests).
    if (minBoardPos) {
      if (auto* panel = minBoardPos->GetComponent<SpriteRenderer>()) panel->enabled(false);
    }
    if (lastPosEndlessMode) lastPosEndlessMode->SetActive(true);
    // This must follow PlaceSceneParts, which writes the classic rest height into maxYPos.
    maxYPos = kEndlessRestY;
    InvokeRepeating([this] { CreateEndlessDragon(); }, kDragonFirstDelay, kDragonPeriod);
  }
  Time::targetFrameRate(kPlayFrameRate);
}

void GameplayControl::ChooseBackground() {
  if (backgrounds.empty() || !iBackground) return;
  iBackground->sprite(
      backgrounds[static_cast<size_t>(Random::Range(0, static_cast<int>(backgrounds.size())))]);
}

void GameplayControl::PlaceSceneParts() {
  if (jarGroup && minJarPos)
    jarGroup->transform().position({0, minJarPos->transform().position().y, 0});
  if (minBoardPos) minBoardYPos = minBoardPos->transform().position().y;
  maxYPos = minBoardYPos - kRestBelowMinBoard;
  // A resize arms this countdown again, so MoveBoard runs once more after maxYPos has been worked
  // out anew.
  moveBoardTimer = kStartMoveDelay;
  if (bulletBall) {
    const Vec3 shooter = bulletBall->transform().position();
    bulletBallPos = {shooter.x, shooter.y, 0};
  }
  if (nextBulletBall) nextBulletBallPos = nextBulletBall->transform().position();
  if (LevelControl* lc = LevelControl::instance; lc && lc->tNumBall && lc->bChangeBall) {
    PlaceAt(lc->tNumBall->object(), WorldPointOf(*lc->bChangeBall));
  }
  if (powerBar && powerBar->transform().parent()) {
    SceneObject& holder = powerBar->transform().parent()->object();
    // Relies on bulletBallPos, so the shooter's position has to be read before this step.
    PlaceAt(holder, bulletBallPos + Vec3{0, kPowerBarBelowShot, 0});
    holder.SetActive(true);
  }
}

void GameplayControl::OnScreenResized() {
  constexpr float kInHand = 0.01f;
  SizeCamera();
  // Both values are saved first because PlaceSceneParts overwrites them.
  const Vec3 shooterBefore = bulletBallPos;
  const float restBefore = maxYPos;
  const LevelControl* lc = LevelControl::instance;
  PlaceSceneParts();
  // Endless mode keeps its own rest height instead of the one derived from the panel.
  if (lc && lc->missionId == LevelControl::kMissionEndless) maxYPos = restBefore;
  // Only a shot still within 0.01 of the old shooter position follows the shooter; one already in
  // flight keeps its path.
  if (currentBulletBall &&
      Vec3::Distance(currentBulletBall->transform().position(), shooterBefore) < kInHand) {
    currentBulletBall->transform().position(bulletBallPos);
  }
}

// ---- The board ---------------------------------------------------------------------------

void GameplayControl::CreateTable(const std::vector<std::u16string>& listLines) {
  // The cells are laid out with the board at this fixed height. The last step moves the board, and
  // the cells under it, to the starting height.
  PlaceBoard({0, kBoardBuildY, 0});
  listAllBalls.clear();
  listEnabledBalls.clear();
  listAllBalls.reserve(static_cast<size_t>(maxLine) + 8);
  // Endless mode fills recycled rows into this list as the game goes; room for a full board
  // keeps that from allocating.
  listEnabledBalls.reserve(static_cast<size_t>(maxLine) * kColumns);
  for (int row = 0; row < maxLine; ++row) {
    std::vector<Handle<Ball>> cells;
    cells.reserve(kColumns);
    for (int column = 0; column < kColumns; ++column) {
      if (IsOddRow(row) && column == kColumns - 1) {
        // The empty handle keeps odd rows at eleven entries, so a column number indexes every row
        // alike and CellAt gives nullptr here.
        cells.emplace_back();
        continue;
      }
      Ball& ball =
          CreateCell(row, column, {CellX(row, column), -kRowPitch * static_cast<float>(row), 0});
      cells.emplace_back(ball);
      ball.type(KindOfCell(listLines, row, column));
      if (ball.type() != BallSpriteType::b_0 && !Contains(listEnabledBalls, &ball)) {
        listEnabledBalls.emplace_back(ball);
      }
    }
    listAllBalls.push_back(std::move(cells));
  }
  // Neighbours are linked in a second pass because a cell's lower neighbours do not exist until
  // the whole grid is built.
  for (const auto& cells : listAllBalls) {
    for (const Handle<Ball>& cell : cells) {
      if (cell) cell->GetSatelliteBalls();
    }
  }
  // GetMaxY reads listEnabledBalls, so this has to wait until the cells have their kinds. A
  // deepest row of 20 puts a classic board at 0.475 * 20 = 9.5.
  const float startY =
      EndlessMode() ? kEndlessStartY : kClassicStartPerRow * static_cast<float>(GetMaxY());
  PlaceBoard({0, startY, 0});
}

void GameplayControl::PlaceBoard(Vec3 position) {
  if (Board) Board->transform().position(position);
}

// `y` is the row counted from the top, so a larger value lies lower on the screen. The prefab must
// carry a Ball, since the component is dereferenced unchecked.
Ball& GameplayControl::CreateCell(int row, int column, Vec3 worldPosition) {
  Ball& ball = *ballPrefap.Instantiate(worldPosition, 0, Board.get()).GetComponent<Ball>();
  ball.x = column;
  ball.y = row;
  return ball;
}

BallSpriteType GameplayControl::KindOfCell(const std::vector<std::u16string>& listLines, int row,
                                           int column) {
  // Rows beyond the end of the level text are empty by design and give no warning.
  if (row >= static_cast<int>(listLines.size())) return BallSpriteType::b_0;
  const std::u16string& line = listLines[static_cast<size_t>(row)];
  if (column < static_cast<int>(line.size())) {
    return BallSpriteDefine::ConvertDataCharToType(line[static_cast<size_t>(column)]);
  }
  // Testing for the first missing column gives one warning per short row. An odd row with ten
  // characters is complete: CreateTable never asks for its column 10.
  if (column == static_cast<int>(line.size())) {
    const int needed = IsOddRow(row) ? kColumns - 1 : kColumns;
    debug::LogWarning("Level " + std::to_string(GameManager::curretnLevel) + " row " +
                      std::to_string(row) + " has " + std::to_string(line.size()) + " of its " +
                      std::to_string(needed) + " cells; the missing cells are empty");
  }
  return BallSpriteType::b_0;
}

void GameplayControl::AddBottomRow() {
  const int count = static_cast<int>(listAllBalls.size());
  // Needs a grid with at least one row whose first cell is alive.
  const Ball& last = *listAllBalls.back().front();
  // Measured from the last row's present world position, so the new row fits on wherever the board
  // has moved to.
  const float rowY = last.worldPosition().y - kRowPitch;
  const int rowIndex = last.y + 1;
  std::vector<Handle<Ball>> cells;
  cells.reserve(kColumns);
  for (int column = 0; column < kColumns; ++column) {
    if (IsOddRow(count) && column == kColumns - 1) {
      cells.emplace_back();
      continue;
    }
    Ball& ball = CreateCell(rowIndex, column, {CellX(count, column), rowY, 0});
    ball.type(BallSpriteType::b_0);
    cells.emplace_back(ball);
  }
  listAllBalls.push_back(std::move(cells));
  debug::Log(" List all ball : " + std::to_string(listAllBalls.size()));
  // Only the last two rows are linked again: the new one, and the one above it, which has just
  // gained neighbours below.
  for (size_t row = listAllBalls.size() - 2; row < listAllBalls.size(); ++row) {
    for (const Handle<Ball>& cell : listAllBalls[row]) {
      debug::Log("i : " + std::to_string(row));
      if (cell) cell->GetSatelliteBalls();
    }
  }
}

Ball* GameplayControl::CellAt(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(listAllBalls.size())) return nullptr;
  const auto& cells = listAllBalls[static_cast<size_t>(row)];
  if (column < 0 || column >= static_cast<int>(cells.size())) return nullptr;
  return cells[static_cast<size_t>(column)].get();
}

int GameplayControl::GetMaxY() const {
  // The result is 0 both for an empty board and for one with balls only in the top row.
  int maxY = 0;
  for (const Handle<Ball>& ball : listEnabledBalls) {
    if (ball) maxY = std::max(maxY, ball->y);
  }
  return maxY;
}

Ball* GameplayControl::GetMaxYBall() const {
  Ball* deepest = nullptr;
  int bestRow = 0;
  for (const Handle<Ball>& ball : listEnabledBalls) {
    // The strict comparison lets the first listed ball of the deepest row win. With no ball below
    // row 0 the result is nullptr.
    if (ball && ball->y > bestRow) {
      bestRow = ball->y;
      deepest = ball.get();
    }
  }
  return deepest;
}

bool GameplayControl::CheckHaveColorInBoard(BallSpriteType kind) const {
  // An empty board answers true for every kind, so no kind is refused merely because nothing is
  // left.
  if (listEnabledBalls.empty()) return true;
  return std::any_of(listEnabledBalls.begin(), listEnabledBalls.end(),
                     [kind](const Handle<Ball>& ball) { return ball && ball->type() == kind; });
}

bool BoardGrid::Contains(const std::vector<Handle<Ball>>& list, const Ball* ball) {
  return std::any_of(list.begin(), list.end(),
                     [ball](const Handle<Ball>& h) { return h.get() == ball; });
}

void BoardGrid::Remove(std::vector<Handle<Ball>>& list, const Ball* ball) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [ball](const Handle<Ball>& h) { return h.get() == ball; });
  // Erasing moves the later entries down one place, so a loop walking the same list by index would
  // step over the next ball.
  if (found != list.end()) list.erase(found);
}

// ---- The frame step ----------------------------------------------------------------------

void GameplayControl::Update() {
  AimAndShoot();
  if (EndlessMode() && !endGame && Time::timeScale() > 0) MoveBoardEndlessMode();
  // When both countdowns run out in the same frame, the matches are resolved before the board
  // moves.
  if (CountDown(clearAllMatchedTimer)) ResolveMatches();
  if (CountDown(moveBoardTimer)) MoveBoard();
  // A degree a step, shown two at a time: at 60 drawn frames a second a frame shows every second
  // step, and turns by even degrees keep its turned pictures to half a circle's worth.
  if (changeBallButton)
    changeBallButton->transform().localRotation(static_cast<float>(Time::frameCount() / 2 * 2));
}

// Returns true once per setting, when no more than about two frames' time is left. At 60 frames a
// second a timer of 0.1 loses 0.0167 a frame and fires on the fourth, with 0.0333 remaining.
bool GameplayControl::CountDown(float& timer) {
  if (timer <= 0) return false;
  const float dt = Time::deltaTime();
  if (dt <= 0) return false;  // paused: the countdown stands still
  timer -= dt;
  // Frame times summed in floating point fall a hair short of round numbers; without the
  // tolerance 0.1 s at 60 frames per second would fire a frame late.
  if (timer > 2 * dt + static_cast<float>(Time::kEpsilon)) return false;
  // Zero marks the timer as idle, so later frames stop at the first test until someone sets it
  // again.
  timer = 0;
  return true;
}

void GameplayControl::ResolveMatches() {
  // Blasts and bursts set the same timer, so their resolve also takes the miss branch when fewer
  // than three balls are listed.
  if (listMatchingBalls.size() >= kMinGroup) {
    ++combo;
    std::vector<Vec3> cleared;
    BallSpriteType kind = BallSpriteType::b_0;
    for (size_t i = 0; i < listMatchingBalls.size(); ++i) {
      if (Ball* ball = listMatchingBalls[i].get()) {
        // The delays grow along the list, so the group goes ball by ball: the first at once, the
        // fifth after 0.08 s.
        ball->Clear(kMatchClearStep * static_cast<float>(i), true);
        cleared.push_back(ball->worldPosition());
        // The last live ball's kind stands for the whole group in the feedback.
        kind = ball->type();
      }
    }
    if (ClearFeedback* feedback = ClearFeedback::instance.get())
      feedback->GroupCleared(cleared, kind, combo);
  } else {
    combo = 0;
    power(power() - kMissPenalty);
  }
  // Emptied after either outcome, so these balls are not counted again at the next resolve.
  listMatchingBalls.clear();
  // The drop check follows a miss too, because blasts may have cleared balls that held others up.
  // The flag keeps a second check from starting beside a running one.
  if (!isCheckingDrop) StartRoutine(CheckDropBall());
}

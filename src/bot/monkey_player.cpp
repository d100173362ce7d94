#include "bot/monkey_player.h"

#include <array>

#include "bot/covers.h"
#include "bot/level_bot.h"
#include "bot/monkey_moves.h"
#include "bot/shot_planner.h"
#include "bot/visible_widgets.h"
#include "game_data/game_manager.h"
#include "platform/base/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "play/balls/bullet_ball.h"
#include "play/board/gameplay_control.h"
#include "play/level/level_control.h"

namespace {
// How often each move is made, out of their sum; a shot only in play, and there mostly shots
// while nothing covers the board, so levels get played to their end.
constexpr std::array<int, 8> kWeights{38, 8, 5, 8, 25, 8, 3, 3};
constexpr int kShotWeightOnAFreeBoard = 150;
constexpr int kPlannedShotPercent = 70;
// Frames between moves, and how long a shot is held before its release.
constexpr int kShortestPause = 6;
constexpr int kLongestPause = 50;
constexpr int kShotHold = 8;
constexpr int kDoubleTapGap = 6;
// A walk home about every four minutes of play, and after three minutes in one level (an endless
// game could otherwise take the whole run).
constexpr int64_t kFramesBetweenProbes = 60 * 240;
constexpr int64_t kLongestLevel = 60 * 180;

struct Shape {
  int width;
  int height;
};
// 9:16, 9:19.5 and 3:4.
constexpr std::array<Shape, 3> kShapes{{{540, 960}, {540, 1170}, {720, 960}}};

// A decided level plays out its end (bonus balls, banner) until the result popup shows: the
// monkey watches it as a player does, so won levels reach the record.
bool LevelEnding() {
  const LevelControl* level = LevelControl::instance;
  return level && level->_haveWinner && !LevelBot::ResultShown();
}

bool InPlay() {
  const GameplayControl* board = GameplayControl::instance;
  return board && board->currentBulletBall;
}
}  // namespace

MonkeyPlayer::MonkeyPlayer(uint32_t seed, bool resizes) : random_(seed), resizes_(resizes) {
  nextProbe_ = kFramesBetweenProbes;
}

int MonkeyPlayer::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

std::vector<std::string> MonkeyPlayer::Think(int64_t frame) {
  std::vector<std::string> lines;
  if (frame == focusBack_) lines.push_back(monkey_moves::Focus(frame, true));
  if (GameplayControl::instance != lastBoard_) NewLevel(frame);
  if (lastBoard_ && frame - levelStart_ == kLongestLevel) nextProbe_ = frame;
  if (probe_.running() || frame == nextProbe_) {
    if (!probe_.running()) {
      probe_.Start(frame);
      ++counts_.homeProbes;
      nextProbe_ = frame + kFramesBetweenProbes;
    }
    if (auto line = probe_.Step(frame, random_)) lines.push_back(*line);
    nextMove_ = frame + HomeProbe::kFramesPerStep;
    return lines;
  }
  if (frame < nextMove_ || focusBack_ >= frame || LevelEnding() || WaitsForTheBoard()) return lines;
  Make(Choose(), frame, lines);
  nextMove_ = std::max(nextMove_, frame + Between(kShortestPause, kLongestPause));
  return lines;
}

// In earnest it shoots once the ball is in hand and the board stands still, as the bot does.
bool MonkeyPlayer::WaitsForTheBoard() const {
  return earnest_ && GameplayControl::instance == lastBoard_ && InPlay() &&
         covers::Shown().empty() && Time::timeScale() > 0 && !LevelBot::Ready();
}

// Half the classic levels it starts, the monkey plays in earnest: planned shots only while nothing
// covers the board (the popups it meets it still plays at random).
void MonkeyPlayer::NewLevel(int64_t frame) {
  lastBoard_ = GameplayControl::instance;
  levelStart_ = frame;
  earnest_ = lastBoard_ && GameManager::gameMode == GameModeType::CLASSIC && Between(0, 1) == 1;
}

MonkeyPlayer::Move MonkeyPlayer::Choose() {
  if (earnest_ && InPlay() && covers::Shown().empty()) return Move::kShot;
  std::array<int, 8> weights = kWeights;
  if (!InPlay()) {
    weights[static_cast<int>(Move::kShot)] = 0;
  } else if (covers::Shown().empty()) {
    weights[static_cast<int>(Move::kShot)] = kShotWeightOnAFreeBoard;
  }
  if (!resizes_) weights[static_cast<int>(Move::kResize)] = 0;
  std::discrete_distribution<int> pick(weights.begin(), weights.end());
  return static_cast<Move>(pick(random_));
}

void MonkeyPlayer::Make(Move move, int64_t frame, std::vector<std::string>& lines) {
  switch (move) {
    case Move::kWidgetTap:
      lines.push_back(monkey_moves::Tap(frame, WidgetPoint()));
      ++counts_.taps;
      break;
    case Move::kRandomTap:
      lines.push_back(monkey_moves::Tap(frame, RandomPoint()));
      ++counts_.taps;
      break;
    case Move::kDoubleTap: {
      const Vec2 at = Between(0, 1) ? WidgetPoint() : RandomPoint();
      lines.push_back(monkey_moves::Tap(frame, at));
      lines.push_back(monkey_moves::Tap(frame + kDoubleTapGap, at));
      counts_.taps += 2;
      nextMove_ = frame + 2 * kDoubleTapGap;
      break;
    }
    case Move::kDrag: {
      const int frames = Between(4, 30);
      lines.push_back(monkey_moves::Drag(frame, RandomPoint(), RandomPoint(), frames));
      ++counts_.drags;
      nextMove_ = frame + frames + 2;
      break;
    }
    case Move::kShot:
      Shoot(frame, lines);
      break;
    case Move::kBack:
      lines.push_back(monkey_moves::Back(frame));
      ++counts_.backs;
      break;
    case Move::kFocus:
      lines.push_back(monkey_moves::Focus(frame, false));
      focusBack_ = frame + Between(20, 200);
      ++counts_.focusLosses;
      break;
    case Move::kResize: {
      const Shape shape =
          kShapes[static_cast<size_t>(Between(0, static_cast<int>(kShapes.size()) - 1))];
      lines.push_back(monkey_moves::Resize(frame, shape.width, shape.height));
      ++counts_.resizes;
      break;
    }
  }
}

// Aims where the planner would (half the time) or anywhere, holds, releases.
void MonkeyPlayer::Shoot(int64_t frame, std::vector<std::string>& lines) {
  Vec2 at = RandomPoint();
  if ((earnest_ || Between(1, 100) <= kPlannedShotPercent) && Camera::main()) {
    if (const auto aim = ShotPlanner::Best(GameplayControl::instance->currentBulletBall->type())) {
      at = Camera::main()->WorldToScreenPoint(aim->pointer);
    }
  }
  lines.push_back(monkey_moves::Drag(frame, at, at, kShotHold));
  ++counts_.shots;
  nextMove_ = frame + kShotHold + Between(20, 60);
}

// A point anywhere but on the button that quits the game.
Vec2 MonkeyPlayer::RandomPoint() {
  const ScreenRect quit = QuitButtonArea();
  Vec2 at;
  do {
    at = {static_cast<float>(Between(0, Screen::width() - 1)),
          static_cast<float>(Between(0, Screen::height() - 1))};
  } while (Contains(quit, at));
  return at;
}

// A point inside a random visible widget, or anywhere when none is shown.
Vec2 MonkeyPlayer::WidgetPoint() {
  const std::vector<VisibleWidget> widgets = VisibleWidgets();
  if (widgets.empty()) return RandomPoint();
  const ScreenRect& area =
      widgets[static_cast<size_t>(Between(0, static_cast<int>(widgets.size()) - 1))].area;
  const auto inside = [this](float from, float size) {
    return from + size * std::uniform_real_distribution<float>(0.2f, 0.8f)(random_);
  };
  return {inside(area.x, area.width), inside(area.y, area.height)};
}

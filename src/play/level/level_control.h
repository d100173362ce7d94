#pragma once
// The rules of one level on the play scene: the mission and its counter, the shots left, the
// score with its bar and stars, the timer of the timed mission, and the one decision that ends the
// level (Win or Lose). The balls and effects see it through LevelRules; the rest of the game
// reaches it through LevelControl::instance. Values change only through the property setters,
// which update the labels and run the rules.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/core/time_freeze.h"
#include "play/level/level_board.h"
#include "play/level/level_end_sequences.h"
#include "play/level/level_rules.h"

class Graphic;
class Image;
class SceneObject;
class Sprite;
class Text;
struct LevelDataModule;

class LevelControl : public Component, public LevelRules {
 public:
  // A shot count of this or more means "unlimited": the shots label is hidden for the level.
  static constexpr int kUnlimitedShots = 100;
  // The warning comes on at this many shots or seconds left.
  static constexpr int kWarningAt = 5;
  static constexpr int kEndlessShots = 9999;
  static constexpr int kTimeAttackShots = 999;

  bool _haveWinner = false;
  Handle<Text> outOffBallCoinValue;
  Handle<Text> outOffBallTitle;
  // What the offer gives: the extra shots, or the extra seconds of the timed mission.
  Handle<Text> outOffBallGift;
  bool isBoughtBall = false;
  Handle<SceneObject> shopCoin;
  Handle<SceneObject> outOffBall;
  Handle<SceneObject> pausePopup;
  Handle<SceneObject> bChangeBall;
  Template dropBallPrefap;
  Handle<SceneObject> winLoseNotification;
  static LevelControl* instance;
  // The current classic level (an entry of GameManager::dataDic); nullptr in endless mode.
  static const LevelDataModule* levelData;
  Handle<SceneObject> winLosePopup;
  int scoreMax = 0;
  Handle<Text> tNumBall;
  int bestScore = 0;
  Template getStarEffectPrefap;
  bool isSetWin = false;
  int targetNeed = 0;
  Handle<Text> tScore;
  Handle<Text> tTargetValue;
  Handle<Image> scoreBar;
  std::vector<const Sprite*> listMissionSprites;
  Handle<SceneObject> ExitDilog;
  // Shows why a level cannot be played (a level number the game does not have).
  Handle<Text> tMessage;

  int executionOrder() const override { return -100; }

  // Properties: the getter reads, the setter stores and runs the rules.
  int score() const override { return _score; }
  void score(int value) override;
  int numBall() const override { return _numBall; }
  void numBall(int value);
  int targetValue() const override { return _targetValue; }
  void targetValue(int value) override;
  int star() const { return _star; }
  void star(int value);
  bool isWarning() const { return _isWarning; }

  // Ends the level as won; only the first Win or Lose of a level counts.
  void Win();
  // Ends the level as lost, or offers extra shots first (once per level, never in endless mode).
  void Lose();

  // The price of the extra shots (or seconds) of the out-of-balls offer, and what it gives.
  static constexpr int kExtraShotsPrice = 50;
  static constexpr int kExtraShots = 10;
  static constexpr int kExtraSeconds = 20;
  // The offer's buy button: 50 coins for more shots or seconds, or the coin shop when short.
  void BuyMoreBall();
  // The offer's close button: on to the lost banner; the game stays frozen.
  void CloseOutOffBall();
  // The pause button.
  void Pause();
  // The exit dialog's buttons.
  void EXityes();
  void ExitNo();

  // One tick of the timed mission's clock, called every second of game time.
  void CountDown();
  void InitMission(int mission);
  void CalcStar();
  void SetStar();
  static char16_t randomChar(char16_t c);

  // The board the level is built on: the play scene's board controller unless a test puts its
  // own in place.
  void UseBoard(std::unique_ptr<LevelBoard> board) { board_ = std::move(board); }
  LevelBoard* board() const { return board_.get(); }
  const LevelEndSequences& endSequences() const { return endSequences_; }

  void Awake() override;
  void Start() override;
  // The back key opens the exit dialog; the open offer shows the current coins.
  void Update() override;
  void OnDestroy() override;

 private:
  void isWarning(bool value);
  void WithdrawOutOfBallsOffer();
  // Missions won by a counter reaching targetNeed: clear the top, rescue birds, rescue dragons.
  static bool HasCountedGoal(int mission);
  void SetUpEndless();
  // False when the chosen level does not exist or cannot be played; it is then not set up.
  bool SetUpClassic();
  void ShowUnplayableLevel(const std::string& logLine, const std::string& message);
  void LoadBestScore();
  void StartCountDown();
  Handle<Graphic> WarningWidget() const;
  Routine CheckLoseTimer();
  Routine WarningEffect(Handle<Graphic> widget);
  void ShowTargetIcon(size_t spriteIndex);

  int _numBall = 0;
  bool _isWarning = false;
  int _score = 0;
  int _star = -1;
  int _targetValue = 0;
  RepeatingCallId countDownCall_;
  std::unique_ptr<LevelBoard> board_;
  LevelEndSequences endSequences_;
  // The exit dialog gives back the time scale it found: frozen over a popup, running over play.
  TimeFreeze exitFreeze_;
};

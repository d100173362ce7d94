#pragma once
// The result popup. Filled once per result: a won level stores its result in the save record in
// one write (best score, stars, the next level unlocked, 50 coins) and shows the stars popping in
// one by one and the coins counting up; a lost level shows the score and the best. Everything it
// animates runs on real time or per frame, as the game is frozen while it is open. Its buttons
// lead back to the menu, on, or to the level again.

#include <array>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class Image;
class SceneObject;
class Text;

class WinLosePopup : public Component {
 public:
  static inline WinLosePopup* Instance = nullptr;
  Handle<Text> tTittle;
  Handle<Text> tScore;
  Handle<Text> tBest;
  Handle<Text> tCoin;
  Handle<Text> tBPlayText;
  // Shown when the result could not be saved: it is kept in memory and saved at the next save
  // that works.
  Handle<SceneObject> savingOff;
  Handle<SceneObject> lightEffect;
  Template starInstanceEffectPrefap;
  int coin = 0;
  std::array<Handle<SceneObject>, 3> stars;
  bool isSetWinLose = false;

  static constexpr int kWinReward = 50;
  static constexpr float kWinVolume = 0.3f;
  static constexpr float kBeforeStars = 0.5f;
  static constexpr float kBeforeCountUp = 1.0f;
  static constexpr float kCountUpStep = 0.05f;

  bool isWiner() const { return _isWiner; }
  // Stores the result; the first time only, fills the popup with it.
  void isWiner(bool value);

  // The buttons.
  void GotoMenu();
  void GotoNextLevel();
  void Replay();

  void Awake() override;
  // The game stays frozen under the popup until a button leaves, whatever resumed it beneath.
  void Update() override;
  void OnDestroy() override;

 private:
  void FillAsWon();
  void FillAsLost();
  // Best score, stars, the next level and the reward, in one change of the record: kept in
  // memory, with the saving-off note shown, when it cannot be saved.
  void StoreWin();
  void ReportResult() const;
  Routine StarShow(int earned);
  Routine PopIn(Handle<SceneObject> star);
  Routine CountCoinsUp();
  void ShowSavingOff(bool off);
  bool Leave();

  bool _isWiner = false;
  bool leaving_ = false;  // a button has started the scene change; later presses are ignored
};

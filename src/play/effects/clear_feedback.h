#pragma once
// How a clear feels: a burst at the middle of every cleared group that grows with the group, a
// short call-out for combos of 3 and more, and a small shake of the view for a bomb or a big
// drop. Everything runs on game time and stops while the game is frozen: the view then stands
// at rest and the call-out is hidden until play resumes. Reached through ClearFeedback::instance.

#include <vector>

#include "game_data/ball_kind.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"
#include "platform/core/template.h"

class SceneObject;
class Text;

class ClearFeedback : public Component {
 public:
  static inline Handle<ClearFeedback> instance;

  static constexpr int kFirstComboCalledOut = 3;
  static constexpr int kBigDrop = 8;  // balls falling at once that shake the view

  // A copy is made at the group's middle; its ParticleBurst gets the group's size and colour.
  Template groupBurstPrefap;
  Handle<Text> comboLabel;         // the call-out, hidden between combos
  Handle<SceneObject> shakenView;  // what shakes (the main camera)

  // A matched group of `positions` (world) of one `kind` is being cleared at combo `combo`.
  void GroupCleared(const std::vector<Vec3>& positions, BallSpriteType kind, int combo);
  // `count` balls dropped from the board at once.
  void BallsDropped(int count);
  // A bomb went off.
  void BombWentOff();

  // Shake strength in world units, and the time left of the shake and the call-out.
  float shakeStrength() const { return shakeStrength_; }
  float shakeLeft() const { return shakeLeft_; }
  float comboLeft() const { return comboLeft_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Burst(Vec3 at, int balls, Color colour);
  void Shake(float strength);
  void UpdateShake(float dt);
  void UpdateCallOut(float dt);
  void ShowCallOut(bool shown);

  float shakeStrength_ = 0;
  float shakeLeft_ = 0;
  float shakeAge_ = 0;
  Vec3 viewRest_;
  bool viewMoved_ = false;
  float comboLeft_ = 0;
};

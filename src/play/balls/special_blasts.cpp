#include "play/balls/special_blasts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "play/balls/ball.h"
#include "play/balls/ball_sound.h"
#include "play/board/board_grid.h"
#include "play/effects/clear_feedback.h"

namespace {
constexpr float kExplosionLifetime = 1.0f;
constexpr float kLightningLifetime = 0.4f;

void AddOnce(std::vector<Ball*>& list, Ball* ball) {
  if (std::find(list.begin(), list.end(), ball) == list.end()) list.push_back(ball);
}

void ShowFor(const Template& effect, Vec3 at, float seconds) {
  if (effect) World::current().Destroy(effect.Instantiate(at), seconds);
}

// Every cell within two steps of the bomb (the bomb included) and the shields beside it.
void GatherBlastArea(const Ball& bomb, std::vector<Ball*>& area, std::vector<Ball*>& shields) {
  for (const Handle<Ball>& near : bomb.satelliteBalls) {
    Ball* n = near.get();
    if (!n) continue;
    for (const Handle<Ball>& further : n->satelliteBalls) {
      if (further) AddOnce(area, further.get());
    }
    AddOnce(area, n);
    if (n->type() == BallSpriteType::b_j) shields.push_back(n);
  }
}

// A shield touching the bomb shelters the balls behind it that do not touch the bomb.
void Shelter(const Ball& bomb, const std::vector<Ball*>& shields, std::vector<Ball*>& area) {
  for (const Ball* shield : shields) {
    for (const Handle<Ball>& behind : shield->satelliteBalls) {
      Ball* t = behind.get();
      if (!t || t->isEmpty || Ball::CheckIsSatelliteWithBall(*t, bomb)) continue;
      area.erase(std::remove(area.begin(), area.end(), t), area.end());
    }
  }
}
}  // namespace

void BombBlast(Ball& bomb, const BlastSource& source) {
  // A bomb goes off once, however many effects reach it in one shot.
  if (bomb.isActivatedSpecialEffect) return;
  bomb.isActivatedSpecialEffect = true;
  PlayBallSound(AudioClipType::AC_BOMB);
  if (ClearFeedback* feedback = ClearFeedback::instance.get()) feedback->BombWentOff();
  ShowFor(source.effect, bomb.worldPosition(), kExplosionLifetime);
  std::vector<Ball*> area;
  std::vector<Ball*> shields;
  GatherBlastArea(bomb, area, shields);
  if (source.landing) {
    debug::Log("numShieldBalls : " + std::to_string(shields.size()) +
               "    numNeedDestroy : " + std::to_string(area.size()));
  }
  Shelter(bomb, shields, area);
  if (source.landing) debug::Log("ballNeedDestroy : " + std::to_string(area.size()));
  for (Ball* t : area) {
    if (t->isEmpty || ball_kind::IsProtected(t->type())) continue;
    if (t != &bomb && ball_kind::IsBlast(t->type()) && !t->isActivatedSpecialEffect) {
      t->ActiveSpecialEffect();
    }
    t->Clear(0, true);
  }
  bomb.Clear(0, false);
  if (source.landing) source.landing->Clear(0, false);
}

void Lightning(Ball& bolt, const BlastSource& source) {
  // A lightning ball strikes once, however many effects reach it in one shot.
  if (bolt.isActivatedSpecialEffect) return;
  bolt.isActivatedSpecialEffect = true;
  PlayBallSound(AudioClipType::AC_LIGHTING_1);
  ShowFor(source.effect, {0, bolt.worldPosition().y, 0}, kLightningLifetime);
  if (source.landing) source.landing->Clear(0, false);
  bolt.Clear(0, false);
  const bool onBoard = source.landing == nullptr;
  // Effects set off here never empty a cell at once, so the list keeps its length; it is walked
  // by index all the same, since chained effects walk it too.
  const auto& enabled = BoardGrid::current()->listEnabledBalls;
  for (size_t i = 0; i < enabled.size(); ++i) {
    Ball* e = enabled[i].get();
    if (!e) continue;
    if (e->y >= bolt.y && (onBoard || e != &bolt)) {
      const bool setOff = onBoard ? (e != &bolt && e->type() == BallSpriteType::b_n) : true;
      if (e->y == bolt.y && setOff && !e->isActivatedSpecialEffect) e->ActiveSpecialEffect();
      e->Drop();
    } else if (e->y == bolt.y - 1 && (onBoard || !e->isActivatedSpecialEffect)) {
      e->ActiveSpecialEffect();
    }
  }
}

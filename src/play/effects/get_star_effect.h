#pragma once
// The star that appears at the world origin when the score passes a star threshold, flies in a
// spinning arc to its slot on the score bar and lights it. It keeps moving while the game is
// frozen (real time and the fixed step); only its wait before leaving runs on game time.

#include "platform/core/component.h"
#include "platform/core/template.h"

class GetStarEffect : public Component {
 public:
  // A burst made at the star slot on arrival, and one made where the star is created.
  Template targetParticlePrefap;
  Template instanceEffectPrefap;

  // Starts the sequence towards slot `starId` (0, 1 or 2) of the level's score bar.
  void MoveToTarget(int starId);

  void Start() override;

 private:
  Routine FlyToSlot(int starId);
  Routine Grow(float from, float to, float speed, bool fixedStep);
  void SpawnBurst(const Template& burst, Vec3 at, float lifetime);
};

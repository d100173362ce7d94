#pragma once
// The small effects a cell makes when it scores or is rescued: the rising score number and the
// target that flies to the mission icon.

#include "game_data/ball_kind.h"
#include "platform/base/math.h"

class SceneObject;
class Template;

// A score number made from `numberPrefap`, centred on `at`, showing `points`.
SceneObject& ShowScoreNumber(const Template& numberPrefap, Vec3 at, int points);
// A mission target made from `targetPrefap` at `at`; `kind` is the picture it shows, or b_0 for
// targets that show their own.
SceneObject& LaunchTarget(const Template& targetPrefap, Vec3 at,
                          BallSpriteType kind = BallSpriteType::b_0);

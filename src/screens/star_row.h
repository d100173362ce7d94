#pragma once
// The three stars of a level result: the first `count` shown, the rest hidden. A count outside
// 0..3 shows none.

#include <array>

#include "platform/base/handle.h"

class SceneObject;

using StarRow = std::array<Handle<SceneObject>, 3>;

void ShowStars(const StarRow& stars, int count);
// The stars the save record holds for `level` (0 when it holds none).
int StoredStars(int level);

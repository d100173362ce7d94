#pragma once
// Where a player taps an interface widget named in a script, a test or the demo bot.

#include <optional>
#include <string>

#include "platform/base/math.h"

class SceneObject;

// The centre, in screen pixels, of the shown widget named `name` (searched under `within` when
// given, else in the whole world); nullopt when no such widget is shown.
std::optional<Vec2> WidgetCentre(const std::string& name, const SceneObject* within = nullptr);

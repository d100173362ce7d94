#pragma once
// The game's scenes by name, and the two forms of a faded scene change. Each runs as a routine
// of the screen that starts it (Component::StartRoutine); the screen keeps the routine's id when
// a second press must start nothing.

#include <string>

#include "platform/core/routine.h"

namespace scene_names {
inline constexpr const char* kHome = "scn_home";
inline constexpr const char* kSelectLevel = "scn_selectLevel";
inline constexpr const char* kPlay = "scn_play";
}  // namespace scene_names

namespace scene_change {
// Starts fading the scene out from a clear screen (whatever fade was under way) and returns how
// long the fade takes, for screens that load their scene themselves after it.
// `onGameTime`: the change waits on game time, so the fade stands still while the game is paused.
float BeginFadeOut(bool onGameTime = false);
// Fades the scene out and loads `sceneName` after the fade's length of game time, so it waits
// while the game is paused.
Routine FadeThenLoad(std::string sceneName);
// The same on real time: it completes while the game is paused, and resumes the game (time
// scale 1) as it loads.
Routine FadeThenLoadRealtime(std::string sceneName);
// The scene the menu paths lead to in the current mode: level selection in classic mode, home
// in endless mode.
const char* MenuScene();

// Scene changes at the end of this frame, with no fade of their own (the popups that call them
// have faded already).
// "scn_play" again: the same level, or a new endless game.
void Replay();
void GotoHome();
void GotoSelectLevel();
// The mode's menu scene (MenuScene()).
void LeaveLevel();
}  // namespace scene_change

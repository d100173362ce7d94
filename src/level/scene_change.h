#pragma once
// The ways out of a level, by scene name through the scene registry. A scene the game does not
// have yet is logged and the game stays usable: the level is played again (or the next level).

namespace scene_change {
constexpr const char* kHome = "scn_home";
constexpr const char* kSelectLevel = "scn_selectLevel";
constexpr const char* kPlay = "scn_play";

// "scn_play" again: the same level, or a new endless game.
void Replay();
// "scn_home"; without it, the level again.
void GotoHome();
// "scn_selectLevel"; without it, the next classic level if it is unlocked, else the same again.
void GotoSelectLevel();
// Leaves the level as the exit dialog's yes does: home in endless mode, the level selection in
// classic mode; with neither scene in the game, the game itself closes (what leaving meant
// before there was a menu).
void LeaveLevel();
}  // namespace scene_change

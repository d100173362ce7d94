#pragma once
// The play scene: one classic level (or endless mode) on the board, built in code.

namespace scenes {
inline constexpr const char* kPlayScene = "scn_play";
void BuildPlayScene();
}  // namespace scenes

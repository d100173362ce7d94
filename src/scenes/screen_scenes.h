#pragma once
// The screens around play: the loading scene (the first scene of a run, never loaded by name
// by the game itself), home and the level selection, in its map layout and in its list layout.

namespace scenes {
inline constexpr const char* kLoadingScene = "scn_loading";
inline constexpr const char* kHomeScene = "scn_home";
inline constexpr const char* kSelectLevelScene = "scn_selectLevel";
// The list layout of the level selection, kept for looking at it (`--scene`).
inline constexpr const char* kSelectLevelListScene = "scn_selectLevelList";

void BuildLoadingScene();
void BuildHomeScene();
void BuildSelectLevelScene();
void BuildSelectLevelListScene();
}  // namespace scenes

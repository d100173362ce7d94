#pragma once
// A small start scene used until the game's own scenes exist.

namespace scenes {
inline constexpr const char* kPlaceholderScene = "scn_placeholder";
void BuildPlaceholderScene();
}  // namespace scenes

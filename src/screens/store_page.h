#pragma once
// The store page of this game, where the rate buttons send the player.

#include <string>

namespace store_page {
// The Android store's product page of the game's own application identifier.
std::string Android();
}  // namespace store_page

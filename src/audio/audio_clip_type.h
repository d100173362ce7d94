#pragma once
// Every sound and the music of the game. The numbers are fixed; the names are also the file
// names of the rendered clips (audio/<name>.wav).

#include <array>
#include <cstdint>
#include <string_view>

enum class AudioClipType : int32_t {
  AC_BOMB = 0,
  AC_BREAK = 1,
  AC_CLICK = 2,
  AC_CLOUD_BREAK = 3,
  AC_COIN = 4,
  AC_DRAGON_RESCURE = 5,
  AC_DROP = 6,
  AC_GET_STAR = 7,
  AC_ICE_BREAK = 8,
  AC_LIGHTING_1 = 9,
  AC_LOSE = 10,
  AC_MAIN_MUSIC = 11,
  AC_POWER_FULL = 12,
  AC_POWER_SHOT = 13,
  AC_SAME_SOUND = 14,
  AC_SHOOT_DRAGON = 15,
  AC_STAR_GIVE_1 = 16,
  AC_STAR_GIVE_2 = 17,
  AC_STAR_GIVE_3 = 18,
  AC_SWAP_BALL = 19,
  AC_TOUCH_BALL = 20,
  AC_USE_ITEM = 21,
  AC_WIN = 22,
};

inline constexpr int kAudioClipTypeCount = 23;

// The names in value order.
inline constexpr std::array<std::string_view, kAudioClipTypeCount> kAudioClipTypeNames = {
    "AC_BOMB",           "AC_BREAK",       "AC_CLICK",       "AC_CLOUD_BREAK", "AC_COIN",
    "AC_DRAGON_RESCURE", "AC_DROP",        "AC_GET_STAR",    "AC_ICE_BREAK",   "AC_LIGHTING_1",
    "AC_LOSE",           "AC_MAIN_MUSIC",  "AC_POWER_FULL",  "AC_POWER_SHOT",  "AC_SAME_SOUND",
    "AC_SHOOT_DRAGON",   "AC_STAR_GIVE_1", "AC_STAR_GIVE_2", "AC_STAR_GIVE_3", "AC_SWAP_BALL",
    "AC_TOUCH_BALL",     "AC_USE_ITEM",    "AC_WIN",
};

constexpr std::string_view AudioClipTypeName(AudioClipType type) {
  return kAudioClipTypeNames[static_cast<size_t>(type)];
}

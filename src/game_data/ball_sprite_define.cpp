/*
 * Turns level letters into ball kinds, and kinds into names and pictures. BuildTable fills the
 * picture table from ballSpriteList, publishes the instance and then lets RandomBall deal the five
 * colour pictures out anew. The kinds keep their values, so only the look of a colour changes
 * between builds.
 */
#include "game_data/ball_sprite_define.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/base/log.h"
#include "platform/base/random.h"

namespace {
// The shuffle counts up from here, so b_1 to b_5 must keep consecutive values.
constexpr int kFirstColour = static_cast<int>(BallSpriteType::b_1);
constexpr int kColourCount = 5;
constexpr int kFirstBirdFrame = static_cast<int>(BallSpriteType::b_b1);
constexpr int kBirdFramesFromCode = 4;  // 'b' never gives the fifth frame

// Letters with a kind of their own; digits code their value, 'b' a random bird frame, and
// everything else colour 1.
constexpr std::array<std::pair<char16_t, BallSpriteType>, 13> kLetterTypes = {{
    {u'a', BallSpriteType::b_a},
    {u'c', BallSpriteType::b_c},
    {u'd', BallSpriteType::b_d},
    {u'e', BallSpriteType::b_e},
    {u'g', BallSpriteType::b_g},
    {u'h', BallSpriteType::b_h},
    {u'i', BallSpriteType::b_i},
    {u'j', BallSpriteType::b_j},
    {u'k', BallSpriteType::b_k},
    {u'l', BallSpriteType::b_l},
    {u'm', BallSpriteType::b_m},
    {u'n', BallSpriteType::b_n},
    {u'p', BallSpriteType::b_p},
}};
// Indexed by the enum's value, so the order must follow the enum; a name put in the wrong place
// shifts those after it.
constexpr std::array<std::string_view, BallSpriteDefine::kTypeCount> kTypeNames = {
    "b_0", "b_1", "b_2",  "b_3",  "b_4",  "b_5",  "b_6",  "b_7", "b_8", "b_9",
    "b_m", "b_a", "b_b1", "b_b2", "b_b3", "b_b4", "b_b5", "b_c", "b_d", "b_d1",
    "b_e", "b_g", "b_h",  "b_i",  "b_j",  "b_k",  "b_l",  "b_n", "b_p", "b_power",
};
}  // namespace

std::string_view BallSpriteDefine::TypeName(BallSpriteType type) {
  const auto index = static_cast<size_t>(type);
  // A negative value turns into a huge index and so ends as "b_unknown" too.
  return index < kTypeNames.size() ? kTypeNames[index] : "b_unknown";
}

BallSpriteType BallSpriteDefine::ConvertDataCharToType(char16_t c) {
  if (c >= u'0' && c <= u'9') return static_cast<BallSpriteType>(c - u'0');
  // Drawn anew on each call, so converting the same 'b' twice may give two different birds.
  if (c == u'b') {
    return static_cast<BallSpriteType>(
        Random::Range(kFirstBirdFrame, kFirstBirdFrame + kBirdFramesFromCode));
  }
  for (const auto& [code, type] : kLetterTypes) {
    if (code == c) return type;
  }
  return BallSpriteType::b_1;
}

const Sprite* BallSpriteDefine::SpriteOf(BallSpriteType type) {
  const auto it = ballSpriteDic.find(type);
  if (it != ballSpriteDic.end()) return it->second;
  debug::LogError("no sprite for ball kind " + std::to_string(static_cast<int>(type)));
  return nullptr;
}

void BallSpriteDefine::Awake() {
  BuildTable();
}

void BallSpriteDefine::OnDestroy() {
  // Another object may have become the instance since; then it is left in place.
  if (instance == this) instance.reset();
}

void BallSpriteDefine::BuildTable() {
  ballSpriteDic.clear();
  // When the list names a kind twice, the first entry stays.
  for (const BallSprite& entry : ballSpriteList)
    ballSpriteDic.try_emplace(entry.type, entry.sprite);
  instance = this;
  RandomBall();
}

void BallSpriteDefine::RandomBall() {
  struct Keyed {
    float key;
    const Sprite* sprite;
  };
  std::vector<Keyed> colours;
  // All five pictures are gathered before any is written back, so a missing colour leaves the
  // table as it was.
  for (int kind = kFirstColour; kind < kFirstColour + kColourCount; ++kind) {
    const auto it = ballSpriteDic.find(static_cast<BallSpriteType>(kind));
    if (it == ballSpriteDic.end()) {
      debug::LogError("ball list lacks colour " + std::to_string(kind) + "; colours not shuffled");
      return;
    }
    colours.push_back({Random::value(), it->second});
  }
  // Sorting by random keys shuffles: keys 0.7, 0.2, 0.9, 0.4, 0.1 for b_1 to b_5 give the order 5,
  // 2, 4, 1, 3, so b_1 gets the picture of b_5.
  std::stable_sort(colours.begin(), colours.end(),
                   [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (int i = 0; i < kColourCount; ++i) {
    ballSpriteDic[static_cast<BallSpriteType>(kFirstColour + i)] = colours[i].sprite;
  }
}

/*
 * Checks how ball kinds are sorted into families, how level characters turn into kinds, and how
 * each kind gets its sprite. The first tests call plain functions, while the sprite tests build a
 * BallSpriteDefine component from a list and then read the static map it fills. Building the
 * component shuffles the sprites of colours 1 to 5 among themselves, so those tests compare
 * colours as a set and other kinds one by one. The map is shared by all tests in the process,
 * which is why the fixture empties it after each one.
 */
#include "game_data/ball_sprite_define.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>

#include "game_data/ball_kind.h"
#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "support/ball_kind_printer.h"
#include "support/engine_fixture.h"

namespace {
// Every kind by its value, in the families the board and the shot test: the colours 1 to 5, the
// covered colours 6 to 10, the birds 12 to 16, the animals 21 to 23, the blasts (bomb 27,
// lightning 28) and the boosters (those and same-colour 20, power 29).
TEST(BallKindTest, EachKindIsInExactlyItsFamilies) {
  for (int value = 0; value < BallSpriteDefine::kTypeCount; ++value) {
    SCOPED_TRACE(value);
    const BallSpriteType kind = ball_kind::FromValue(value);
    EXPECT_EQ(ball_kind::IsColour(kind), value >= 1 && value <= 5);
    EXPECT_EQ(ball_kind::IsCovered(kind), value >= 6 && value <= 10);
    EXPECT_EQ(ball_kind::IsBird(kind), value >= 12 && value <= 16);
    EXPECT_EQ(ball_kind::IsAnimal(kind), value >= 21 && value <= 23);
    // Protected is the union of birds and animals, written out as ranges so that it does not lean
    // on the two functions checked above.
    EXPECT_EQ(ball_kind::IsProtected(kind),
              (value >= 12 && value <= 16) || (value >= 21 && value <= 23));
    EXPECT_EQ(ball_kind::IsBlast(kind), value == 27 || value == 28);
    EXPECT_EQ(ball_kind::IsBooster(kind), value == 20 || value == 27 || value == 28 || value == 29);
    if (value >= 6 && value <= 10) {
      // Covered kinds sit five above their colours: 6 uncovers to 1 and 10 to 5.
      EXPECT_EQ(ball_kind::Value(ball_kind::Uncovered(kind)), value - 5);
    }
  }
}

TEST(ConvertDataCharToTypeTest, CodesEachCharacter) {
  using T = BallSpriteType;
  // The letter b is left out because it draws a bird at random; the next test covers it. The
  // letters f and o are gaps inside the coded range and fall back to colour 1 like any unknown
  // character.
  const std::map<char16_t, T> table = {
      {u'0', T::b_0},
      {u'1', T::b_1},
      {u'2', T::b_2},
      {u'3', T::b_3},
      {u'4', T::b_4},
      {u'5', T::b_5},
      {u'6', T::b_6},
      {u'7', T::b_7},
      {u'8', T::b_8},
      {u'9', T::b_9},
      {u'a', T::b_a},
      {u'c', T::b_c},
      {u'd', T::b_d},
      {u'e', T::b_e},
      {u'g', T::b_g},
      {u'h', T::b_h},
      {u'i', T::b_i},
      {u'j', T::b_j},
      {u'k', T::b_k},
      {u'l', T::b_l},
      {u'm', T::b_m},
      {u'n', T::b_n},
      {u'p', T::b_p},
      // Everything else reads as colour 1.
      {u'f', T::b_1},
      {u'o', T::b_1},
      {u'A', T::b_1},
      {u'B', T::b_1},
      {u' ', T::b_1},
      {u'.', T::b_1},
      {u'q', T::b_1},
      {u'z', T::b_1},
      {u'\0', T::b_1},
      {u'\u00e9', T::b_1},
      {u'\uFFFD', T::b_1},
  };
  for (const auto& [c, type] : table) {
    EXPECT_EQ(BallSpriteDefine::ConvertDataCharToType(c), type) << "character " << int(c);
  }
}

TEST(ConvertDataCharToTypeTest, BirdCodeGivesTheFirstFourFramesEquallyOften) {
  // A fixed seed makes the draws, and so the result, the same on every run.
  Random::Seed(99);
  constexpr int kDraws = 40000;
  std::map<BallSpriteType, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[BallSpriteDefine::ConvertDataCharToType(u'b')];
  // Counted before the loop below, because counts[frame] there would add a missing kind with a
  // count of zero.
  EXPECT_EQ(counts.size(), 4u) << "only b_b1 to b_b4, never b_b5";
  for (BallSpriteType frame :
       {BallSpriteType::b_b1, BallSpriteType::b_b2, BallSpriteType::b_b3, BallSpriteType::b_b4}) {
    // A quarter each, within 2 percentage points (about 9 standard deviations at 40000 draws).
    EXPECT_NEAR(counts[frame] / double(kDraws), 0.25, 0.02) << BallSpriteDefine::TypeName(frame);
  }
}

class BallSpriteDefineTest : public EngineTest {
 protected:
  void TearDown() override {
    // The map is static and holds pointers to sprites owned by this fixture, so left filled it
    // would point at freed sprites once the test ends.
    BallSpriteDefine::ballSpriteDic.clear();
    EngineTest::TearDown();
  }

  const Sprite* NewSprite() {
    sprites_.emplace_back("test.svg", Vec2{1, 1}, TexelRect{0, 0, 1, 1}, Vec2{0.5f, 0.5f}, 512.f,
                          false);
    return &sprites_.back();
  }
  // One sprite per kind.
  std::vector<BallSprite> FullList() {
    // Each entry's index equals its kind's value, which lets the tests write list[3] for the
    // sprite of colour 3.
    std::vector<BallSprite> list;
    for (int kind = 0; kind < BallSpriteDefine::kTypeCount; ++kind) {
      list.push_back({static_cast<BallSpriteType>(kind), NewSprite()});
    }
    return list;
  }
  BallSpriteDefine& Create(std::vector<BallSprite> list) {
    return SceneObject::Create("BallSpriteDefine").AddComponent<BallSpriteDefine>(std::move(list));
  }

 private:
  // A deque keeps its elements in place when it grows at the end, so the pointers NewSprite has
  // handed out stay valid; a vector could move the sprites.
  std::deque<Sprite> sprites_;
};

TEST_F(BallSpriteDefineTest, ShuffleOnlyPermutesTheFiveColours) {
  // The same list goes into all twenty builds, so a difference between their orders can come from
  // the shuffle alone.
  const std::vector<BallSprite> list = FullList();
  std::set<std::vector<const Sprite*>> ordersSeen;
  for (int build = 0; build < 20; ++build) {
    BallSpriteDefine& define = Create(list);
    EXPECT_EQ(BallSpriteDefine::instance, &define);
    ASSERT_EQ(BallSpriteDefine::ballSpriteDic.size(), list.size());
    std::vector<const Sprite*> colours;
    for (int kind = 1; kind <= 5; ++kind) {
      colours.push_back(BallSpriteDefine::ballSpriteDic.at(static_cast<BallSpriteType>(kind)));
    }
    ordersSeen.insert(colours);
    std::vector<const Sprite*> listed = {list[1].sprite, list[2].sprite, list[3].sprite,
                                         list[4].sprite, list[5].sprite};
    EXPECT_TRUE(std::is_permutation(colours.begin(), colours.end(), listed.begin()));
    for (const BallSprite& entry : list) {
      const int kind = static_cast<int>(entry.type);
      // A colour may now hold another colour's sprite, so the exact match is asked of the other
      // kinds only.
      if (kind >= 1 && kind <= 5) continue;
      EXPECT_EQ(BallSpriteDefine::SpriteOf(entry.type), entry.sprite) << kind;
    }
  }
  // Five colours have 120 orders, so twenty fair shuffles repeat few of them; a shuffle that did
  // nothing would leave one.
  EXPECT_GT(ordersSeen.size(), 10u) << "each build draws a fresh order";
}

TEST_F(BallSpriteDefineTest, FirstEntryOfAKindWins) {
  std::vector<BallSprite> list = FullList();
  // Index 11 is the kind b_a, which the shuffle leaves alone, so its first sprite can be checked
  // directly.
  const Sprite* firstBubble = list[11].sprite;
  const Sprite* firstThree = list[3].sprite;
  const Sprite* laterThree = NewSprite();
  list.push_back({BallSpriteType::b_a, NewSprite()});
  list.push_back({BallSpriteType::b_3, laterThree});
  Create(list);
  EXPECT_EQ(BallSpriteDefine::SpriteOf(BallSpriteType::b_a), firstBubble);
  // Colour 3's sprite may have been dealt to any of the five colours, so the test gathers all five
  // and looks for the first entry's sprite among them.
  std::set<const Sprite*> colours;
  for (int kind = 1; kind <= 5; ++kind) {
    colours.insert(BallSpriteDefine::ballSpriteDic.at(static_cast<BallSpriteType>(kind)));
  }
  EXPECT_TRUE(colours.count(firstThree));
  EXPECT_FALSE(colours.count(laterThree));
}

TEST_F(BallSpriteDefineTest, AMissingColourSkipsTheShuffleAndIsLogged) {
  std::vector<BallSprite> list = FullList();
  // Takes out colour 4. Later entries move down by one, but list[1] is still colour 1.
  list.erase(list.begin() + 4);
  Create(list);
  EXPECT_TRUE(Logged("lacks colour 4"));
  // With the shuffle skipped, colour 1 keeps the sprite it was listed with, so an exact match
  // holds here.
  EXPECT_EQ(BallSpriteDefine::SpriteOf(BallSpriteType::b_1), list[1].sprite);
  EXPECT_EQ(BallSpriteDefine::SpriteOf(BallSpriteType::b_4), nullptr);
  EXPECT_TRUE(Logged("no sprite for ball kind 4"));
}
}  // namespace

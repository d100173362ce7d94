#pragma once
// The ball catalogue: every kind of ball, the level-file character of each kind, and the table
// from kind to sprite that every ball-showing object reads.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"

class Sprite;

class BallSpriteDefine : public Component {
 public:
  enum class BallSpriteType : int32_t {
    b_0 = 0,  // empty cell
    b_1,      // colours 1 to 5
    b_2,
    b_3,
    b_4,
    b_5,
    b_6,  // frozen colours, thawing into b_1 .. b_5
    b_7,
    b_8,
    b_9,
    b_m,
    b_a,   // bubble
    b_b1,  // bird animation frames
    b_b2,
    b_b3,
    b_b4,
    b_b5,
    b_c,   // inert ball
    b_d,   // two-stage block
    b_d1,  // cracked block
    b_e,   // same-colour ball
    b_g,   // animals
    b_h,
    b_i,      // dragon
    b_j,      // shield
    b_k,      // fan
    b_l,      // colour painter
    b_n,      // bomb
    b_p,      // lightning
    b_power,  // power ball
  };
  static constexpr int kTypeCount = 30;

  struct BallSprite {
    BallSpriteType type = BallSpriteType::b_0;
    const Sprite* sprite = nullptr;
  };

  // One sprite per kind, from the scene's art.
  std::vector<BallSprite> ballSpriteList;

  // Kind to sprite, rebuilt whenever a catalogue object is created.
  static inline std::unordered_map<BallSpriteType, const Sprite*> ballSpriteDic;
  // The catalogue object last created; empty once it is destroyed.
  static inline Handle<BallSpriteDefine> instance;

  BallSpriteDefine() = default;
  explicit BallSpriteDefine(std::vector<BallSprite> list) : ballSpriteList(std::move(list)) {}

  // The kind a level-file character codes; 'b' is a random bird frame, unknown characters read
  // as colour 1.
  static BallSpriteType ConvertDataCharToType(char16_t c);
  // The kind's name ("b_1", "b_power"), as the art files are named.
  static std::string_view TypeName(BallSpriteType type);
  // The sprite of a kind, or nullptr (logged) when the scene's list had none for it.
  static const Sprite* SpriteOf(BallSpriteType type);

  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildTable();
  // Gives the five colour kinds their sprites in a fresh random order.
  static void RandomBall();
};

using BallSpriteType = BallSpriteDefine::BallSpriteType;
using BallSprite = BallSpriteDefine::BallSprite;

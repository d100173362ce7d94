#pragma once
// A number drawn with digit sprites (the points just scored): laid out centred on a start point,
// then it rises one world unit and fades out over one second of game time, and removes itself.

#include <array>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class SceneObject;
class Sprite;
class SpriteRenderer;

class NumberSprites : public Component {
 public:
  static constexpr int kSlotCount = 4;

  // The digit slots from left to right, children of the number, each with a SpriteRenderer.
  std::array<Handle<SceneObject>, kSlotCount> numbers;
  // The digits 0 to 9.
  std::array<const Sprite*, 10> sprNumber{};
  float charDistance = 0.15f;
  Vec3 startPosition;
  std::array<Handle<SpriteRenderer>, kSlotCount> numberRender;
  std::array<Color, kSlotCount> numberColors{};

  int number() const { return _number; }
  // Stores the value and lays its digits out.
  void number(int value);
  // Names the object after the value, shows one slot per digit and centres them on startPosition.
  void TextInit();

  void Start() override;

 private:
  void ShowDigit(int slot, int digit);
  void HideSlot(int slot);
  void FadeTo(float t);
  Routine Rise();

  int _number = 0;
};

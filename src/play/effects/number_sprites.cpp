/*
 * Lays a number out over digit slots, then lifts and fades it. Setting the number places the
 * object relative to startPosition, and Rise later takes that place as its starting point, so
 * startPosition and the value must be set before the rise begins. Start records each slot's
 * renderer and colour first, because FadeTo works from them.
 */
#include "play/effects/number_sprites.h"

#include <string>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "play/effects/phase.h"

namespace {
constexpr Vec3 kRise{0, 1, 0};
}  // namespace

void NumberSprites::number(int value) {
  _number = value;
  TextInit();
}

void NumberSprites::TextInit() {
  object().name("number_" + std::to_string(_number));
  // A negative value has no digits to draw, so the whole object is switched off and its slots and
  // position stay as they were.
  if (_number < 0) {
    object().SetActive(false);
    return;
  }
  const std::string digits = std::to_string(_number);
  const int count = static_cast<int>(digits.size());
  for (int i = 0; i < kSlotCount; ++i) {
    if (i < count) {
      ShowDigit(i, digits[static_cast<size_t>(i)] - '0');
    } else {
      HideSlot(i);
    }
  }
  // Each digit after the first shifts the object left by charDistance: at 0.15, one digit shifts
  // nothing and three digits shift it 0.3.
  transform().position(startPosition + Vec3{charDistance * static_cast<float>(1 - count), 0, 0});
}

void NumberSprites::ShowDigit(int slot, int digit) {
  SceneObject* target = numbers[static_cast<size_t>(slot)].get();
  if (!target) return;
  if (!target->activeSelf()) target->SetActive(true);
  if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
    renderer->sprite(sprNumber[static_cast<size_t>(digit)]);
  }
}

void NumberSprites::HideSlot(int slot) {
  if (SceneObject* target = numbers[static_cast<size_t>(slot)].get()) target->SetActive(false);
}

void NumberSprites::Start() {
  for (int i = 0; i < kSlotCount; ++i) {
    const auto slot = static_cast<size_t>(i);
    numberRender[slot] = numbers[slot] ? numbers[slot]->GetComponent<SpriteRenderer>() : nullptr;
    numberColors[slot] = numberRender[slot] ? numberRender[slot]->color() : Color{};
  }
  StartRoutine(Rise());
}

void NumberSprites::FadeTo(float t) {
  for (int i = 0; i < kSlotCount; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (!numberRender[slot]) continue;
    Color faded = numberColors[slot];
    // Subtracts from the recorded colour, not the current one, so the fade does not build up over
    // frames: alpha 1 at t 0.25 gives 0.75.
    faded.a -= t;
    numberRender[slot]->color(faded);
  }
}

// Rises one world unit and fades out over one second of game time; stands still while the game
// is frozen. The last frame puts it exactly at the top, fully faded, and removes it.
Routine NumberSprites::Rise() {
  // Read once; from here the loop sets the position every frame, overriding any later layout.
  const Vec3 start = transform().position();
  const Vec3 goal = start + kRise;
  for (float t = 0; !PhaseDone(t); t += Time::deltaTime()) {
    transform().position(Vec3::Lerp(start, goal, t));
    FadeTo(t);
    co_await WaitForNextFrame();
  }
  transform().position(goal);
  FadeTo(1);
  world().Destroy(object());
}

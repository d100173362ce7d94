/*
 * Routes each event by type into Input's feed calls, after converting any position to drawable
 * pixels. fingerDown_ and finger_ carry the touch being followed from one Handle call to the next;
 * the mouse and the keys keep no state here.
 */
#include "platform/device/sdl_input_feed.h"

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace {
// At 2 pixels per point, a click at (100, 50) becomes (200, 100).
Vec2 MousePixels(int x, int y, Vec2 pixelsPerPoint) {
  return {static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y};
}

Vec2 TouchPixels(const SDL_TouchFingerEvent& finger, Vec2 drawableSize) {
  return {finger.x * drawableSize.x, finger.y * drawableSize.y};
}

bool IsBackKey(const SDL_KeyboardEvent& key) {
  return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

// The arrow key this event is about, if any.
std::optional<Key> ArrowKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_LEFT) return Key::kLeft;
  if (key.keysym.sym == SDLK_RIGHT) return Key::kRight;
  return std::nullopt;
}
}  // namespace

void SdlInputFeed::Handle(const SDL_Event& event, Vec2 pixelsPerPoint, Vec2 drawableSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      // One touch could otherwise feed the pointer twice, as a finger and as a mouse.
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
      const Vec2 at = MousePixels(button.x, button.y, pixelsPerPoint);
      event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPointerDown(at) : Input::FeedPointerUp(at);
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Input::FeedPointerMove(MousePixels(event.motion.x, event.motion.y, pixelsPerPoint));
      return;
    case SDL_FINGERDOWN:
      if (fingerDown_) return;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      Input::FeedPointerDown(TouchPixels(event.tfinger, drawableSize));
      return;
    case SDL_FINGERMOTION:
      if (fingerDown_ && event.tfinger.fingerId == finger_) {
        Input::FeedPointerMove(TouchPixels(event.tfinger, drawableSize));
      }
      return;
    case SDL_FINGERUP:
      // Lifting another finger must not end the press. With A down, B down, A up, B stays ignored:
      // its moves and its lift find fingerDown_ false until a new finger lands.
      if (!fingerDown_ || event.tfinger.fingerId != finger_) return;
      fingerDown_ = false;
      Input::FeedPointerUp(TouchPixels(event.tfinger, drawableSize));
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.type == SDL_KEYDOWN && IsBackKey(event.key)) Input::FeedBackKey();
      // Key repeats are dropped so that a held arrow feeds one press and one release.
      if (const std::optional<Key> arrow = ArrowKey(event.key); arrow && !event.key.repeat) {
        Input::FeedKey(*arrow, event.type == SDL_KEYDOWN);
      }
      return;
    default:
      return;
  }
}

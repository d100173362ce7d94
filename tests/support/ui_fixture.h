#pragma once
// A headless engine with one canvas, helpers to add widgets under it and to drive the pointer
// frame by frame.

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_environment.h"
#include "platform/ui/ui_rect.h"

class UiFixture {
 public:
  explicit UiFixture(int width = 540, int height = 960) {
    EngineConfig config;
    config.windowWidth = width;
    config.windowHeight = height;
    engine_ = std::make_unique<Engine>(config);
    canvas_ = &engine_->world().CreateObject("Canvas").AddComponent<Canvas>();
  }
  ~UiFixture() { Input::Reset(); }

  Engine& engine() { return *engine_; }
  Canvas& canvas() { return *canvas_; }

  // A widget object of `size` reference units at `position` from the parent's centre.
  UiRect& AddRect(const std::string& name, Vec2 position, Vec2 size,
                  SceneObject* parent = nullptr) {
    SceneObject& object = engine_->world().CreateObject(name, parent ? parent : &canvas_->object());
    UiRect& rect = object.AddComponent<UiRect>();
    rect.anchoredPosition(position);
    rect.sizeDelta(size);
    return rect;
  }

  void Frame(float dt = 1.0f / 60) { engine_->Step(dt); }
  // One frame each: the pointer goes down at `at`, moves, and comes up.
  void PointerDown(Vec2 at) {
    Input::FeedPointerDown(at);
    Frame();
  }
  void PointerHeld(Vec2 at) {
    Input::FeedPointerMove(at);
    Frame();
  }
  void PointerUp(Vec2 at) {
    Input::FeedPointerUp(at);
    Frame();
  }
  void Tap(Vec2 at) {
    PointerDown(at);
    PointerUp(at);
  }

 private:
  std::unique_ptr<Engine> engine_;
  Canvas* canvas_ = nullptr;
};

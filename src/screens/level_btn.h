#pragma once
// One level on the world map: a sprite button showing its number in digit sprites, its lock
// state and its stars. A press released on it makes an open level the chosen one and opens the
// level popup.

#include <array>
#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "screens/star_row.h"

class SceneObject;
class SpriteRenderer;

class LevelBtn : public Component {
 public:
  static constexpr float kDigitPitch = 0.3f;
  // A level played last that lies at least this high opens the map on itself.
  static constexpr float kOpenOnLevelHeight = 7;

  int level = 1;
  Handle<SceneObject> number;                // holds the digits
  std::vector<Handle<SceneObject>> numbers;  // at least four digit objects, left to right
  Handle<SceneObject> starGroup;
  StarRow stars;  // each star's parent shows the empty star
  Handle<SpriteRenderer> spr;

  bool isOpen() const;

  void Start() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  void OpenMapHereIfPlayedLast();
  void ShowNumber();
  void ShowLockState();
  void ShowStarsOfRecord();
  bool ReleasedOverButton() const;
  void Tint(float shade);
};

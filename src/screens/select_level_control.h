#pragma once
// The list layout of the level selection: level buttons in a vertically scrolling content area,
// only the ones near the view kept active, and the avatar walking from the level played last to
// the next open one.

#include <vector>

#include "platform/base/handle.h"
#include "platform/core/component.h"

class ButtonLevel;
class SceneObject;
class SelectLevelPopup;
class UiRect;

class SelectLevelControl : public Component {
 public:
  static inline Handle<SelectLevelControl> instance;
  // Buttons are active while they stand this far below the content's top edge.
  static constexpr float kShownFrom = 200;
  static constexpr float kShownTo = 1500;

  Handle<SceneObject> selectLevelPopup;
  Handle<SelectLevelPopup> selectLevelPopupScript;
  Handle<SceneObject> avata;
  Handle<UiRect> contentRect;
  std::vector<Handle<ButtonLevel>> btLevel;

  void bBackClick();

  // After the buttons have named themselves.
  int executionOrder() const override { return 10; }
  void Awake() override;
  void Start() override;
  void Update() override;
};

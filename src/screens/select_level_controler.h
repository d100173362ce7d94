#pragma once
// The map layout of the level selection: supplies the level buttons' sprites, walks the avatar
// from the level played last to the next one, shows the coins and leads back home (once).

#include <array>
#include <optional>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/core/component.h"

class SceneObject;
class SelectLevelPopup;
class Sprite;
class Text;

class SelectLevelControler : public Component {
 public:
  static inline Handle<SelectLevelControler> instance;
  static constexpr float kWalkDelay = 0.5f;

  Handle<SceneObject> avata;
  Handle<SceneObject> selectLevelPopup;
  Handle<SelectLevelPopup> selectLevelPopupScript;
  Vec3 startMovePos;
  Vec3 endMovePos;
  std::optional<RoutineId> loadSceneHome;
  std::array<const Sprite*, 10> sprNumber{};
  // 0 open and passed, 1 the newest open level, 2 locked.
  std::array<const Sprite*, 3> sprBtn{};
  const Sprite* star = nullptr;
  const Sprite* star0 = nullptr;
  Handle<Text> tCoin;
  Handle<SceneObject> moreFreeCoin;
  Handle<SceneObject> moreCoin;
  Handle<SceneObject> lightRing;

  void bBackClick();
  void GetMoreCoin();
  void GetMoreFreeCoin();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Closes the coin shop, the free-coins panel or the level popup, the topmost open one; false
  // when none is open.
  bool ClosePanelOnTop();
  Routine WalkToNextLevel();
  void ShowCoins();
};

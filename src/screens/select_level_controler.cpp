#include "screens/select_level_controler.h"

#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "screens/avatar_walk.h"
#include "screens/get_free_coin_control.h"
#include "screens/level_btn.h"
#include "screens/scene_change.h"
#include "screens/select_level_popup.h"
#include "screens/shop_coin_control.h"

namespace {
constexpr Vec3 kAboveButton{0, 1, 0};

void Activate(const Handle<SceneObject>& panel, const char* what) {
  if (panel) {
    panel->SetActive(true);
  } else {
    debug::Log(std::string("level selection: no ") + what + " panel in this scene");
  }
}
}  // namespace

void SelectLevelControler::Awake() {
  instance = this;
}

void SelectLevelControler::Start() {
  ShowCoins();
  if (selectLevelPopup) selectLevelPopupScript = selectLevelPopup->GetComponent<SelectLevelPopup>();
  StartRoutine(WalkToNextLevel());
}

// The back key closes the panel on top first, as a phone's back key does: leaving for home from
// under a panel that froze the game would fade out and wait for ever.
void SelectLevelControler::Update() {
  ShowCoins();
  if (Input::GetBackKeyDown() && !ClosePanelOnTop()) bBackClick();
}

bool SelectLevelControler::ClosePanelOnTop() {
  if (moreCoin && moreCoin->activeSelf()) {
    if (auto* shop = moreCoin->GetComponent<ShopCoinControl>()) shop->Close();
    return true;
  }
  if (moreFreeCoin && moreFreeCoin->activeSelf()) {
    if (auto* panel = moreFreeCoin->GetComponentInChildren<GetFreeCoinControl>()) panel->Close();
    return true;
  }
  if (selectLevelPopupScript && selectLevelPopupScript->object().activeSelf()) {
    // Once play is pressed the popup stays and the scene change runs on.
    selectLevelPopupScript->bCloseClick();
    return true;
  }
  return false;
}

void SelectLevelControler::ShowCoins() {
  if (tCoin && GameManager::dataSave) tCoin->text(std::to_string(GameManager::dataSave->coin));
}

// From the level played last to the one after it; the avatar stays when that one is not open.
Routine SelectLevelControler::WalkToNextLevel() {
  co_await WaitForSeconds{kWalkDelay};
  const int last = GameManager::dataSave ? GameManager::dataSave->lastLevel : 1;
  const int newest = GameManager::dataSave ? GameManager::dataSave->levelMax : 1;
  for (SceneObject* found : world().FindAllWithTag("SelectLevelBtn")) {
    const LevelBtn* button = found->GetComponent<LevelBtn>();
    if (!button) continue;
    if (button->level == last) startMovePos = found->transform().position() + kAboveButton;
    if (button->level == last + 1) endMovePos = found->transform().position() + kAboveButton;
  }
  if (last >= newest) endMovePos = startMovePos;
  if (lightRing) {
    lightRing->transform().position(endMovePos - kAboveButton);
    lightRing->SetActive(true);
  }
  if (avata) {
    avata->SetActive(true);
    if (auto* walk = avata->GetComponent<AvatarWalk>()) walk->Walk(startMovePos, endMovePos);
  }
}

void SelectLevelControler::bBackClick() {
  if (loadSceneHome) return;
  loadSceneHome = StartRoutine(scene_change::FadeThenLoad(scene_names::kHome));
}

// Once the map is being left its panels stay shut: a panel holds the game frozen, and the fade
// to home waits on game time, so it would never end and the screen would stay black.
void SelectLevelControler::GetMoreCoin() {
  if (!loadSceneHome) Activate(moreCoin, "coin shop");
}

void SelectLevelControler::GetMoreFreeCoin() {
  if (!loadSceneHome) Activate(moreFreeCoin, "free coins");
}

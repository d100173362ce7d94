#pragma once
// The booster shop: buys one booster for coins (electric 150, bomb 150, colour 100), leads to the
// coin shop and the free-coins panel, and keeps the game frozen while it is open.

#include "platform/base/handle.h"
#include "platform/core/component.h"

class Item;
class SceneObject;
class Text;
struct BoosterKind;

class ShopControl : public Component {
 public:
  Handle<Text> tCoinValue;
  static inline ShopControl* instance = nullptr;
  Handle<Text> tElectricNum;
  Handle<Text> tBombNum;
  Handle<Text> tColorNum;
  Handle<Item> itemElectric;
  Handle<Item> ItemBomb;
  Handle<Item> ItemColor;
  Handle<SceneObject> getFreeCoins;

  // The panel's buttons.
  void BuyElectric();
  void BuyBomb();
  void BuyColor();
  void BuyCoin();
  void GetMoreFreeCoins();
  void ViewVideo() {}
  void Close();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Buy(const BoosterKind& kind);
  // The coins and, for each booster, the shop's count and the play scene's button.
  void Refresh();
};

#pragma once
// One promoted product: its picture, loaded from the web, on a big button that opens the
// product's address. While the picture loads, a loading indicator turns and the button waits.

#include <memory>
#include <string>

#include "platform/base/handle.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "services/web/cross_promo_json.h"

class Button;
class Image;
class SceneObject;

class CrossPromotionItem : public Component {
 public:
  Handle<Image> img;
  std::string url;
  Handle<Button> bigButton;
  Handle<SceneObject> loadingObj;
  Handle<SceneObject> downloadButton;
  bool loaded = false;

  static constexpr float kLoadingTurnDegreesPerSecond = -60;

  // The waiting state: button not interactable, loading indicator shown, download button hidden.
  void Init();
  // Starts loading the product's picture and keeps its address for OnClick.
  void LoadItem(const CrossPromoJSON::Product& product);
  // Opens the product's address in the platform's browser or store.
  void OnClick();

  void Update() override;

 private:
  void ShowPicture(std::shared_ptr<const Sprite> picture);

  // Keeps the downloaded picture alive while the image shows it.
  std::shared_ptr<const Sprite> picture_;
};

/*
 * Shows one promoted product as a picture and opens its address on a click. Init sets the waiting
 * look, LoadItem requests the picture, ShowPicture switches to the ready look, and Update turns
 * the loading mark in between. The widget members may be unset, so each is tested before use.
 */
#include "services/web/cross_promotion_item.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/web/image_caching.h"

void CrossPromotionItem::Init() {
  if (bigButton) bigButton->interactable(false);
  if (loadingObj) loadingObj->SetActive(true);
  if (downloadButton) downloadButton->SetActive(false);
  loaded = false;
}

void CrossPromotionItem::LoadItem(const CrossPromoJSON::Product& product) {
  // The answer may come after this item's screen is gone: it then finds no item and is dropped.
  ImageCaching::LoadImage(
      product.image, [self = Handle<CrossPromotionItem>(this)](ImageCaching::SpritePtr sprite) {
        if (self) self->ShowPicture(std::move(sprite));
      });
  url = product.url;
}

void CrossPromotionItem::ShowPicture(std::shared_ptr<const Sprite> picture) {
  // Keeps a share of the sprite, because the image below receives only a raw pointer.
  picture_ = std::move(picture);
  if (img) img->sprite(picture_.get());
  if (bigButton) bigButton->interactable(true);
  if (downloadButton) downloadButton->SetActive(true);
  if (loadingObj) loadingObj->SetActive(false);
  loaded = true;
}

void CrossPromotionItem::OnClick() {
  Device::OpenUrl(url);
}

void CrossPromotionItem::Update() {
  if (loaded || !loadingObj) return;
  Transform& turning = loadingObj->transform();
  // Scaling by the frame's time keeps the turning speed independent of the frame rate.
  turning.rotation(turning.rotation() + kLoadingTurnDegreesPerSecond * Time::deltaTime());
}

/*
 * Runs the free-coins panel: it freezes time while open, adds the rating row at start and hides
 * the video row when no video can be offered. The rating row's button calls RateApp, which opens
 * the store page, records the rating and takes the row away. Both ways of losing an entry end in
 * ShowNoDataIfEmpty, so the notice appears once neither kind is left.
 */
#include "screens/get_free_coin_control.h"

#include "game_data/game_manager.h"
#include "game_data/texts.h"
#include "platform/core/scene_object.h"
#include "platform/device/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/get_free_coins_item.h"
#include "screens/list_view.h"
#include "screens/rate_popup.h"
#include "screens/store_page.h"

void GetFreeCoinControl::OnEnable() {
  freeze_.Freeze();
}

void GetFreeCoinControl::Start() {
  freeze_.Freeze();
  // The record has to be loaded before the rating check, since AlreadyRated answers false without
  // one.
  if (!GameManager::dataSave) GameManager::LoadSavedData();
  if (offersRating && !RatePopup::AlreadyRated()) AddRateEntry();
}

void GetFreeCoinControl::AddRateEntry() {
  if (!listView) return;
  SceneObject& row = listView->AddItem();
  row.name(kRateEntryName);
  auto* entry = row.GetComponent<GetFreeCoinsItem>();
  if (!entry) return;
  if (entry->itemName) entry->itemName->text(texts::Get("free_coins.rate_app"));
  if (entry->itemDescription) entry->itemDescription->text(texts::Get("free_coins.rate_reward"));
  if (entry->itemIcon) entry->itemIcon->sprite(RateAppSpr);
  if (entry->bGet) entry->bGet->AddListener([this] { RateApp(); });
}

void GetFreeCoinControl::Close() {
  freeze_.Release();
  if (Transform* parent = transform().parent()) parent->object().SetActive(false);
}

void GetFreeCoinControl::RateApp() {
  OpenStorePage();
  // If the rating could not be saved, the row stays and can be pressed again.
  if (!RatePopup::MarkRated()) return;
  if (listView) {
    // Walks a copy, because RemoveItem erases from listItem and would invalidate a loop over the
    // original.
    for (const Handle<SceneObject>& row : std::vector(listView->listItem)) {
      if (row && row->name() == kRateEntryName) listView->RemoveItem(*row);
    }
  }
  ShowNoDataIfEmpty();
}

void GetFreeCoinControl::OpenStorePage() const {
  switch (Device::platform()) {
    case Platform::kAndroid:
      Device::OpenUrl(storePageAndroid);
      break;
    case Platform::kIos:
      Device::OpenUrl(iosStorePage);
      break;
    case Platform::kDesktop:
#ifdef _WIN32
      Device::OpenUrl(iosStorePage);
#endif
      break;
  }
}

// The row is the parent of the first entry's icon; null if the entry, icon or parent is missing.
SceneObject* GetFreeCoinControl::WatchVideoRow() const {
  if (listItems.empty() || !listItems[0].itemIcon) return nullptr;
  Transform* row = listItems[0].itemIcon->transform().parent();
  return row ? &row->object() : nullptr;
}

// A missing list counts as empty. The notice is only switched on here, never off.
void GetFreeCoinControl::ShowNoDataIfEmpty() {
  const bool listEmpty = !listView || listView->listItem.empty();
  SceneObject* watchRow = WatchVideoRow();
  const bool watchShown = watchRow && watchRow->activeSelf();
  if (tNoData && listEmpty && !watchShown) tNoData->SetActive(true);
}

void GetFreeCoinControl::Update() {
  if (tCoinValue && GameManager::dataSave) {
    tCoinValue->text(std::to_string(GameManager::dataSave->coin));
  }
  SceneObject* watchRow = WatchVideoRow();
  const bool videoShown = offersVideo && GameManager::isShowWatchVideo;
  // The activeSelf test limits this to the frame in which the row is hidden.
  if (!videoShown && watchRow && watchRow->activeSelf()) {
    watchRow->SetActive(false);
    ShowNoDataIfEmpty();
  }
}

/*
 * Opens the store page and keeps the rating as this application's identifier in a list of the save
 * record. AlreadyRated looks for that identifier and MarkRated adds it, for this popup and for
 * other screens alike.
 */
#include "screens/rate_popup.h"

#include <algorithm>

#include "game_data/game_manager.h"
#include "game_data/record_change.h"
#include "platform/core/scene_object.h"
#include "platform/device/device.h"

bool RatePopup::AlreadyRated() {
  if (!GameManager::dataSave) return false;
  const auto& rated = GameManager::dataSave->listPakagesInstalled;
  return std::find(rated.begin(), rated.end(), Device::applicationId()) != rated.end();
}

bool RatePopup::MarkRated() {
  // Avoids a second copy of the identifier and a needless save.
  if (AlreadyRated()) return true;
  return SaveRecordChange("rating", [](DataSaveModule& record) {
    record.listPakagesInstalled.push_back(Device::applicationId());
  });
}

void RatePopup::Rate() {
  if (Device::platform() == Platform::kAndroid) Device::OpenUrl(storePageAndroid);
  if (!GameManager::dataSave || AlreadyRated()) return;
  MarkRated();
  object().SetActive(false);
}

void RatePopup::NotNow() {
  object().SetActive(false);
}

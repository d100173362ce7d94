#include "screens/rate_popup.h"

#include <algorithm>

#include "game_data/game_manager.h"
#include "platform/core/scene_object.h"
#include "platform/device/device.h"

bool RatePopup::AlreadyRated() {
  if (!GameManager::dataSave) return false;
  const auto& rated = GameManager::dataSave->listPakagesInstalled;
  return std::find(rated.begin(), rated.end(), Device::applicationId()) != rated.end();
}

void RatePopup::Rate() {
  if (Device::platform() == Platform::kAndroid) Device::OpenUrl(storePageAndroid);
  if (!GameManager::dataSave || AlreadyRated()) return;
  GameManager::dataSave->listPakagesInstalled.push_back(Device::applicationId());
  object().SetActive(false);
}

void RatePopup::NotNow() { object().SetActive(false); }

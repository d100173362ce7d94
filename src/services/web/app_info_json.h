#pragma once
// The remote offer record: coins for a video and for rating, and install offers. Read key by key
// with the keys as they are; any fault keeps that key's default and logs a line.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

struct AppInfoJSON {
  struct Coins {
    int32_t coins = 0;
  };

  struct InstallApp {
    std::string name;
    std::string description;
    int32_t coin = 0;
    std::string url;
    std::string icon;
    std::string package;
    // Not part of the document: the downloaded icon.
    std::shared_ptr<const Sprite> icon_spr;
    bool loaded = false;

    void SetImageLoaded(std::shared_ptr<const Sprite> sprite) {
      icon_spr = std::move(sprite);
      loaded = true;
    }
  };

  Coins videoCoin;
  Coins ratingCoin;
  std::vector<InstallApp> installApps;

  // Never fails: a broken or hostile document gives defaults and log lines.
  static AppInfoJSON Read(std::string_view text);
};

#pragma once
// The remote cross-promotion record: one big and several small promoted products, and the rate
// condition. Read key by key with the keys as they are; any fault keeps that key's default and
// logs a line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CrossPromoJSON {
  struct Product {
    std::string url;
    std::string image;
    bool isLoaded() const { return !url.empty() && !image.empty(); }
  };
  struct SmartMoreApp {
    Product big_ad;
    std::vector<Product> small_ad;
  };
  struct NumberLevelPassedToRate {
    int32_t rate_condition = 0;
  };

  SmartMoreApp smart_more_app;
  NumberLevelPassedToRate number_level_passed_to_rate;

  // Never fails: a broken or hostile document gives defaults and log lines.
  static CrossPromoJSON Read(std::string_view text);
};

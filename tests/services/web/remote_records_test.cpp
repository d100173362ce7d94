/*
 * Hands JSON text to the readers of two records and compares the result with what the document
 * holds. The fixture copies log lines into logLines, so a test checks both the values that came
 * back and the faults that were reported. Wrong or absent parts must leave default values in
 * place, while the usable parts around them are still read.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/web/app_info_json.h"
#include "services/web/cross_promo_json.h"
#include "support/engine_fixture.h"

namespace {
using RemoteRecordsTest = EngineTest;

TEST_F(RemoteRecordsTest, AWholeOfferRecordIsReadKeyByKey) {
  const auto info = AppInfoJSON::Read(R"({"videoCoin":{"coins":25},"ratingCoin":{"coins":40},
    "installApps":[{"name":"Jumper","description":"Jump!","coin":100,"url":"https://a.example/j",
    "icon":"https://a.example/j.png","package":"com.example.jumper"}]})");
  EXPECT_EQ(info.videoCoin.coins, 25);
  EXPECT_EQ(info.ratingCoin.coins, 40);
  ASSERT_EQ(info.installApps.size(), 1u);
  const auto& app = info.installApps[0];
  EXPECT_EQ(app.name, "Jumper");
  EXPECT_EQ(app.description, "Jump!");
  EXPECT_EQ(app.coin, 100);
  EXPECT_EQ(app.url, "https://a.example/j");
  EXPECT_EQ(app.icon, "https://a.example/j.png");
  EXPECT_EQ(app.package, "com.example.jumper");
  EXPECT_FALSE(app.loaded);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(RemoteRecordsTest, AFaultyOfferRecordKeepsDefaultsAndLogsEachFault) {
  struct Case {
    const char* document;
    const char* logged;
    int videoCoins;
    size_t apps;
  };
  // The list opens with one entry and the loop adds 4999, which gives the 5000 named in the
  // expected line. videoCoin stands after the list, so its 3 shows that reading goes on past the
  // cut.
  std::string huge = "{\"installApps\":[{}";
  for (int i = 1; i < 5000; ++i) huge += ",{}";
  huge += "],\"videoCoin\":{\"coins\":3}}";
  // With 100000 nested arrays, a reader that recursed without a limit could run out of stack. Just
  // the prefix is expected, so it does not matter which fault is reported.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const Case cases[] = {
      {"", "AppInfoJSON: cannot read the document", 0, 0},
      {"not json", "AppInfoJSON: cannot read the document", 0, 0},
      {"[1,2]", "AppInfoJSON: the document is not an object", 0, 0},
      {"{}", "AppInfoJSON: videoCoin is missing; keeping the default", 0, 0},
      {R"({"videoCoin":{"coins":5}})", "AppInfoJSON: installApps is missing; keeping the default",
       5, 0},
      {R"({"videoCoin":{"coins":"many"}})", "AppInfoJSON: videoCoin.coins is not a whole number", 0,
       0},
      {R"({"videoCoin":{"coins":1e30}})", "videoCoin.coins is not a whole number", 0, 0},
      {R"({"videoCoin":7})", "AppInfoJSON: videoCoin is not an object", 0, 0},
      {R"({"videoCoin":{"coins":5},"installApps":{"a":1}})", "installApps is not an array", 5, 0},
      {R"({"installApps":[3,{"name":1}]})", "installApps[0] is not an object; skipped", 0, 1},
      {R"({"installApps":[{"name":1}]})", "installApps[0].name is not a string", 0, 1},
      {huge.c_str(), "installApps has 5000 entries; reading the first 64", 3, 64},
      {deep.c_str(), "AppInfoJSON:", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.document).substr(0, 60));
    // Lines pile up in logLines for the whole test, so without this an earlier case's line could
    // satisfy Logged.
    logLines.clear();
    const auto info = AppInfoJSON::Read(c.document);
    EXPECT_TRUE(Logged(c.logged)) << (logLines.empty() ? "(no line)" : logLines.front());
    EXPECT_EQ(info.videoCoin.coins, c.videoCoins);
    EXPECT_EQ(info.ratingCoin.coins, 0);
    EXPECT_EQ(info.installApps.size(), c.apps);
    // Sixty-four empty entries with six keys each come to 384 lines at one line per missing key;
    // 400 leaves room for that, but not for 5000 entries.
    EXPECT_LT(logLines.size(), 400u) << "log lines stay bounded";
  }
}

TEST_F(RemoteRecordsTest, TheCrossPromotionRecordIsReadAndAProductIsLoadedWithBothAddresses) {
  const auto promo = CrossPromoJSON::Read(R"({"smart_more_app":{
    "big_ad":{"url":"https://a.example/big","image":"https://a.example/big.png"},
    "small_ad":[{"url":"https://a.example/s1","image":"https://a.example/s1.png"},{"url":"x"},7]},
    "number_level_passed_to_rate":{"rate_condition":4}})");
  EXPECT_EQ(promo.smart_more_app.big_ad.url, "https://a.example/big");
  EXPECT_TRUE(promo.smart_more_app.big_ad.isLoaded());
  // Of the three elements the number 7 is dropped, and the entry without an image is kept, though
  // it does not count as loaded.
  ASSERT_EQ(promo.smart_more_app.small_ad.size(), 2u);
  EXPECT_TRUE(promo.smart_more_app.small_ad[0].isLoaded());
  EXPECT_FALSE(promo.smart_more_app.small_ad[1].isLoaded());
  EXPECT_TRUE(Logged("CrossPromoJSON: smart_more_app.small_ad[1].image is missing"));
  EXPECT_TRUE(Logged("CrossPromoJSON: smart_more_app.small_ad[2] is not an object; skipped"));
  EXPECT_EQ(promo.number_level_passed_to_rate.rate_condition, 4);
}

TEST_F(RemoteRecordsTest, AFaultyCrossPromotionRecordKeepsDefaults) {
  // Covers broken text, a document that is not an object, and wrong types at both levels; true
  // must not pass as the number 1.
  const char* documents[] = {
      "{", "null", R"({"smart_more_app":[],"number_level_passed_to_rate":{"rate_condition":true}})",
      R"({"smart_more_app":{"big_ad":"x","small_ad":"y"}})"};
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    logLines.clear();
    const auto promo = CrossPromoJSON::Read(document);
    EXPECT_FALSE(logLines.empty());
    EXPECT_FALSE(promo.smart_more_app.big_ad.isLoaded());
    EXPECT_TRUE(promo.smart_more_app.small_ad.empty());
    EXPECT_EQ(promo.number_level_passed_to_rate.rate_condition, 0);
  }
}
}  // namespace

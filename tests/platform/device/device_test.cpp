/*
 * Checks which addresses the device layer hands to the platform's opener, what it logs when it
 * refuses one, and how it answers on the desktop. The fixture swaps in an opener that records
 * addresses and a sink that records log lines, so a test sees both outcomes without opening a
 * browser. An accepted address reaches the opener unchanged and logs nothing, while a refused one
 * logs a single line and never reaches it.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/engine.h"

namespace {
class DeviceUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    debug::SetLogQuiet(true);
    debug::SetLogSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  // The opener and the sink are static and capture this fixture, so they must be removed before it
  // is destroyed.
  void TearDown() override {
    Device::SetUrlOpener(nullptr);
    debug::SetLogSink(nullptr);
    debug::SetLogQuiet(false);
  }
  std::vector<std::string> opened;
  std::vector<std::string> logLines;
};

TEST_F(DeviceUrlTest, OpensWebAndStoreAddresses) {
  const std::vector<std::string> urls = {
      "https://play.google.com/store/apps/details?id=com.hexpop.game",
      "http://example.com/a%20b?x=1&y=(2);z=$3",
      "market://details?id=com.hexpop.game",
      "itms-apps://itunes.apple.com/app/id1234567890",
  };
  for (const auto& url : urls) EXPECT_TRUE(Device::OpenUrl(url)) << url;
  EXPECT_EQ(opened, urls);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(DeviceUrlTest, RefusesOtherSchemesAndCharactersOutsideUrls) {
  // Some fail on the scheme, which must match from the first character and in lower case, others
  // on a character such as a quote, backtick, pipe or line break.
  const std::vector<std::string> urls = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "https://example.com/\"; rm -rf ~; echo \"",
      "https://example.com/`reboot`",
      "https://example.com/|sh",
      "https://example.com/\nfile:///etc/passwd",
      " https://example.com",
      "xhttps://example.com",
      "intent://scan/#Intent;scheme=zxing;end",
      "HTTPS://EXAMPLE.COM",
      "https:",
      "",
  };
  for (const auto& url : urls) {
    logLines.clear();
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
    ASSERT_EQ(logLines.size(), 1u) << url;
    EXPECT_NE(logLines[0].find("refused"), std::string::npos);
    EXPECT_EQ(logLines[0].find('\n'), std::string::npos)
        << "a refused address must not break the log line";
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(DeviceUrlTest, TheRefusalShowsTheAddressWithCharactersOutsideUrlsMasked) {
  // Each masked character becomes one question mark, so the six after the last address's slash
  // give six. A space is shown as it is, and an address refused for its scheme alone is unchanged.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://example.com/\nfile:///etc/passwd", "https://example.com/?file:///etc/passwd"},
      {"https://example.com/`reboot`", "https://example.com/?reboot?"},
      {" https://example.com", " https://example.com"},
      {"javascript:alert(1)", "javascript:alert(1)"},
      {"https://a.b/\t\r|\"<>", "https://a.b/??????"},
  };
  for (const auto& [url, shown] : cases) {
    logLines.clear();
    EXPECT_FALSE(Device::OpenUrl(url));
    ASSERT_EQ(logLines.size(), 1u) << url;
    EXPECT_NE(logLines[0].find("refused to open \"" + shown + "\""), std::string::npos)
        << logLines[0];
  }
}

TEST_F(DeviceUrlTest, ReportsWhenThePlatformCannotOpen) {
  // Replaces the fixture's opener, whose answer is what OpenUrl returns for an accepted address.
  Device::SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Device::OpenUrl("https://example.com"));
}

TEST(DeviceTest, DesktopAnswers) {
  EXPECT_EQ(Device::platform(), Platform::kDesktop);
  EXPECT_FALSE(Device::runsInBrowser());
  EXPECT_EQ(Device::applicationId(), "com.hexpop.game");
  EXPECT_FALSE(Device::IsPackageInstalled("com.hexpop.game"));
  EXPECT_TRUE(Device::networkReachable());
}

TEST(DeviceTest, QuitEndsTheRunningEngine) {
  Engine engine;
  ASSERT_FALSE(engine.quitRequested());
  // Quit is given no engine, so it has to reach the one alive at the time.
  Device::Quit();
  EXPECT_TRUE(engine.quitRequested());
}
}  // namespace

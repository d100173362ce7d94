#pragma once
// The whole game in a 540 x 960 window (SDL's software renderer under the dummy video driver),
// seed 7, a fresh data folder per test, quiet log, drawn frames stepped by hand at 60 a second:
// for tests of what the window draws and presents.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game_data/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/device/sdl_window_system.h"
#include "platform/input/input.h"
#include "scenes/scenes.h"

class WindowGameTest : public testing::Test {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  static constexpr float kDrawnFrame = 1.0f / 60;

 protected:
  void SetUp() override {
    debug::SetLogQuiet(true);
    GameManager::Reset();
    Time::timeScale(1);
    scenes::RegisterAll();
    EngineConfig config;
    config.headless = false;
    config.windowWidth = kWidth;
    config.windowHeight = kHeight;
    config.seed = 7;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::temp_directory_path() / "hexpop-tests" /
               (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dataDir_);
    config.dataDir = dataDir_.string();
    engine_ = std::make_unique<Engine>(config);
    window_ = engine_->system<SdlWindowSystem>();
    ASSERT_NE(window_, nullptr) << "the window did not open";
    ASSERT_TRUE(window_->software());
  }
  void TearDown() override {
    Input::Reset();
    engine_.reset();
    GameManager::Reset();
    Time::timeScale(1);
    debug::SetLogQuiet(false);
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
  SdlWindowSystem* window_ = nullptr;
};

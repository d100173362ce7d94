/*
 * Gives each test its own engine and data directory, and passes log lines into logLines for Logged
 * to search.
 */
#include "support/engine_fixture.h"

#include <filesystem>

#include "platform/store/paths.h"

void EngineTest::SetUp() {
  debug::SetLogQuiet(true);
  debug::SetLogSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
  EngineConfig config;
  config.headless = true;
  config.seed = 1234;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto dir = std::filesystem::temp_directory_path() / "hexpop-tests" /
                   (std::string(info->test_suite_name()) + "." + info->name());
  // Clears what an earlier run of the same test saved, so each run starts without old data.
  std::filesystem::remove_all(dir);
  config.dataDir = dir.string();
  Configure(config);
  engine_ = std::make_unique<Engine>(config);
}

void EngineTest::TearDown() {
  // The engine goes first, so lines logged during its shutdown still reach the sink.
  engine_.reset();
  debug::SetLogSink(nullptr);
  debug::SetLogQuiet(false);
}

void EngineTest::Step(int count, float dt) {
  for (int i = 0; i < count; ++i) engine_->Step(dt);
}

bool EngineTest::Logged(const std::string& text) const {
  for (const auto& line : logLines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

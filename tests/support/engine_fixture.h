#pragma once
// A headless engine for tests: fixed seed, quiet log captured into lines, frames stepped by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "support/saved_paths.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Changes the engine's configuration before the engine is made (headless, seed 1234).
  virtual void Configure(EngineConfig& /*config*/) {}

  // Runs `count` frames of `dt` real seconds each.
  void Step(int count = 1, float dt = 1.0f / 60.0f);
  World& world() { return engine_->world(); }
  Engine& engine() { return *engine_; }
  // True if some logged line contains `text`.
  bool Logged(const std::string& text) const;

  std::vector<std::string> logLines;

 private:
  SavedPaths savedPaths_;
  std::unique_ptr<Engine> engine_;
};

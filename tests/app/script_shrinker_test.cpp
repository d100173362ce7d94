// Shortening a failing input keeps exactly the steps the failure needs, in their order.
#include "app/script_shrinker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
TEST(ScriptShrinkerTest, KeepsOnlyTheStepsTheFailureNeeds) {
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back(std::to_string(i * 10) + " tap 0.5 0.5");
  // Fails while the back key at 120 comes before the tap at 330.
  const StillFails fails = [](const std::vector<std::string>& c) {
    const auto back = std::find(c.begin(), c.end(), "120 back");
    const auto tap = std::find(c.begin(), c.end(), "330 tap 0.5 0.5");
    return back != c.end() && tap != c.end() && back < tap;
  };
  lines.insert(lines.begin() + 13, "120 back");
  ASSERT_TRUE(fails(lines));
  const std::vector<std::string> shortened = ShrinkScript(lines, fails, 500);
  EXPECT_EQ(shortened, (std::vector<std::string>{"120 back", "330 tap 0.5 0.5"}));
}

TEST(ScriptShrinkerTest, StopsAfterItsTriesWithAScriptThatStillFails) {
  const std::vector<std::string> lines(64, "1 back");
  int tries = 0;
  const StillFails fails = [&tries](const std::vector<std::string>& c) {
    ++tries;
    return c.size() >= 3;
  };
  const std::vector<std::string> shortened = ShrinkScript(lines, fails, 5);
  EXPECT_EQ(tries, 5);
  EXPECT_GE(shortened.size(), 3u);
  EXPECT_LT(shortened.size(), lines.size());
}
}  // namespace

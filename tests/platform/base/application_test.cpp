/*
 * Checks that focus changes, but not repeated values, reach the listeners. The focus state is
 * static, so the test resets it at both ends.
 */
#include "platform/base/application.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
TEST(ApplicationTest, FocusListenersHearOnlyChangesAndMayRemoveThemselves) {
  Application::Reset();
  std::vector<bool> heard;
  int selfRemoving = 0;
  const int id = Application::AddFocusListener([&](bool focused) { heard.push_back(focused); });
  selfRemoving = Application::AddFocusListener([&](bool) {
    heard.push_back(true);
    Application::RemoveFocusListener(selfRemoving);
  });
  Application::SetFocused(true);  // already focused: no call
  Application::SetFocused(false);
  Application::SetFocused(false);
  Application::SetFocused(true);
  EXPECT_TRUE(Application::isFocused());
  // The loss gives false, then the second listener's true before it leaves; the regain reaches
  // only the first.
  EXPECT_EQ(heard, (std::vector<bool>{false, true, true}));
  Application::RemoveFocusListener(id);
  Application::SetFocused(false);
  EXPECT_EQ(heard.size(), 3u);
  Application::Reset();
  EXPECT_TRUE(Application::isFocused());
}
}  // namespace

// Input scripts play focus changes, window sizes and back keys at their frames, and a script is
// played out only after its last event (a repeating one never).
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/base/application.h"
#include "platform/base/screen.h"
#include "support/engine_fixture.h"

namespace {
std::optional<InputScript> Parsed(const std::string& text) {
  std::string error;
  return InputScript::Parse(text, error);
}

class InputScriptFeedTest : public EngineTest {};

TEST_F(InputScriptFeedTest, FocusAndResizeLinesReachTheGameAtTheirFrames) {
  std::optional<InputScript> script = Parsed("2 focus out\n4 focus in\n3 resize 720 960\n");
  ASSERT_TRUE(script);
  Screen::SetSize(540, 960);
  const auto at = [&](int64_t frame) { script->Feed(frame); };
  at(1);
  EXPECT_TRUE(Application::isFocused());
  at(2);
  EXPECT_FALSE(Application::isFocused());
  at(3);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 960);
  at(4);
  EXPECT_TRUE(Application::isFocused());
  EXPECT_TRUE(script->PlayedBy(5));
  EXPECT_FALSE(script->PlayedBy(4));
  Screen::SetSize(540, 960);
}

TEST(InputScriptTest, WrongFocusAndResizeLinesAreRefusedAndARepeatIsNeverPlayedOut) {
  for (const char* wrong : {"1 focus sideways", "1 resize 0 960", "1 resize 540", "1 focus"}) {
    EXPECT_FALSE(Parsed(wrong)) << wrong;
  }
  // The run's first frame is frame 0; no frame comes before it.
  EXPECT_TRUE(Parsed("0 tap 0.5 0.5\n0 press BClassic\n"));
  EXPECT_FALSE(Parsed("-1 back"));
  const std::optional<InputScript> repeating = Parsed("1 back\n10 repeat 5\n");
  ASSERT_TRUE(repeating);
  EXPECT_FALSE(repeating->PlayedBy(1000));
}
}  // namespace

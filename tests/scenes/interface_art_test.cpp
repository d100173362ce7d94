// The interface art as drawn: strokes meant as open lines (ticks, arrows) are not closed shapes.

#include <gtest/gtest.h>

#include <filesystem>
// g++ 12 at -O1 (the sanitizer build) warns inside its own <regex> of a member it thinks unset.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>

#include "platform/store/paths.h"
#include "platform/store/text_asset.h"

namespace {
// A <polygon> closes its outline: drawn with no fill, a tick's two strokes get a third and the
// tick becomes a triangle. Open strokes are <polyline> or <path>.
TEST(InterfaceArtTest, NoPictureDrawsAnOpenStrokeAsAClosedOutline) {
  const std::regex closedOutline(R"(<polygon[^>]*fill="none")");
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::assetDir() + "/art/ui")) {
    if (entry.path().extension() != ".svg") continue;
    const std::string name = "art/ui/" + entry.path().filename().string();
    const std::optional<std::string> svg = TextAsset::Load(name);
    ASSERT_TRUE(svg) << name;
    ++pictures;
    EXPECT_FALSE(std::regex_search(*svg, closedOutline)) << name;
  }
  EXPECT_GT(pictures, 10);
  EXPECT_NE(TextAsset::Load("art/ui/banner_won.svg")->find("<polyline"), std::string::npos)
      << "the won banner's tick is an open stroke";
}
}  // namespace

// The interface art as drawn: strokes meant as open lines (ticks, arrows) are not closed shapes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/store/paths.h"
#include "platform/store/text_asset.h"

namespace {
// True when some <polygon> element of the picture has no fill: a closed outline.
bool HasClosedOutline(const std::string& svg) {
  for (size_t at = svg.find("<polygon"); at != std::string::npos;
       at = svg.find("<polygon", at + 1)) {
    const std::string element = svg.substr(at, svg.find('>', at) - at);
    if (element.find("fill=\"none\"") != std::string::npos) return true;
  }
  return false;
}

// A <polygon> closes its outline: drawn with no fill, a tick's two strokes get a third and the
// tick becomes a triangle. Open strokes are <polyline> or <path>.
TEST(InterfaceArtTest, NoPictureDrawsAnOpenStrokeAsAClosedOutline) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::assetDir() + "/art/ui")) {
    if (entry.path().extension() != ".svg") continue;
    const std::string name = "art/ui/" + entry.path().filename().string();
    const std::optional<std::string> svg = TextAsset::Load(name);
    ASSERT_TRUE(svg) << name;
    ++pictures;
    EXPECT_FALSE(HasClosedOutline(*svg)) << name;
  }
  EXPECT_GT(pictures, 10);
  EXPECT_NE(TextAsset::Load("art/ui/banner_won.svg")->find("<polyline"), std::string::npos)
      << "the won banner's tick is an open stroke";
}
}  // namespace

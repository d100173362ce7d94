/*
 * Checks that rendered texts are cached and dropped correctly, that a text block lands in the
 * right place in its rectangle, and that a font file can be asked which characters it lacks. A
 * text is looked up by its string, pixel size, outline and font, so a change in one of these gives
 * a separate rendering. The eviction tests swap the font for a render function whose texture sizes
 * are known, which makes the byte budget countable by hand. The default font and the count of open
 * fonts belong to the class, not to one renderer, so a test that changes the font has to put it
 * back.
 */
#include "platform/raster/text_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/raster/font_coverage.h"
#include "platform/store/paths.h"
#include "platform/ui/text.h"
#include "support/recording_draw_target.h"

namespace {

TEST(TextRenderer, RendersEachTextOnceAndReusesIt) {
  RecordingDrawTarget target(540, 960);
  TextRenderer renderer;  // the real font
  const Texture* first = renderer.Get(target, {"LEVEL COMPLETED", 40, 0, ""});
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->width(), first->height());
  EXPECT_GT(first->height(), 30);
  EXPECT_EQ(renderer.Get(target, {"LEVEL COMPLETED", 40, 0, ""}), first);
  EXPECT_EQ(renderer.renderCount(), 1);

  // One pixel of size is enough to miss the cache: a rendering is not scaled to serve a
  // neighbouring size.
  renderer.Get(target, {"LEVEL COMPLETED", 41, 0, ""});
  const Texture* outlined = renderer.Get(target, {"LEVEL COMPLETED", 40, 3, ""});
  ASSERT_NE(outlined, nullptr);
  // An outline of 3 takes 3 texels on the left and 3 on the right, hence 6.
  EXPECT_EQ(outlined->width(), first->width() + 6) << "the outline adds its thickness around";
  // Sizes 40 and 41 without an outline and size 40 with one make three; the repeated request added
  // none.
  EXPECT_EQ(renderer.renderCount(), 3);
}

// The cache holds texels: room for two one-letter labels of 1 x 10 texels (40 bytes each).
TEST(TextRenderer, DropsTheLeastRecentlyUsedTextWhenFull) {
  int renders = 0;
  // The texture is as wide as the text has characters and as high as the pixel size, at 4 bytes a
  // texel, so "a" at size 10 costs 1 x 10 x 4 = 40 bytes and two such labels fill the budget of
  // 80.
  TextRenderer renderer(
      [&](DrawTarget&, const TextKey& key) {
        ++renders;
        return std::make_unique<Texture>(static_cast<int>(key.text.size()), key.pixelSize);
      },
      80);
  RecordingDrawTarget target(540, 960);
  renderer.Get(target, {"a", 10, 0, ""});
  renderer.Get(target, {"b", 10, 0, ""});
  renderer.Get(target, {"a", 10, 0, ""});  // "b" is now the oldest
  renderer.Get(target, {"c", 10, 0, ""});
  EXPECT_EQ(renders, 3);
  EXPECT_EQ(renderer.cachedCount(), 2u);
  renderer.Get(target, {"a", 10, 0, ""});
  EXPECT_EQ(renders, 3) << "kept";
  // The lookup of "a" just before made it the newest, so it is "c" that makes room for "b".
  renderer.Get(target, {"b", 10, 0, ""});
  EXPECT_EQ(renders, 4) << "dropped and rendered again";
  // Three characters cost 120 bytes, so both older labels go and the total still exceeds 80.
  renderer.Get(target, {"abc", 10, 0, ""});
  EXPECT_EQ(renderer.cachedCount(), 1u) << "a label bigger than the whole budget is kept, alone";
}

// The texts of the frame being drawn stay whatever the budget (the frame is drawn after it is
// recorded); the next frame's new texts push out the ones no longer shown.
TEST(TextRenderer, KeepsTheDrawnFramesTextsPastTheBudgetAndDropsEarlierOnes) {
  TextRenderer renderer(
      [](DrawTarget&, const TextKey& key) {
        return std::make_unique<Texture>(static_cast<int>(key.text.size()), key.pixelSize);
      },
      80);
  RecordingDrawTarget target(540, 960);
  // Texts fetched from here until the next call belong to one frame and may not be dropped, since
  // their pointers are still to be drawn.
  renderer.BeginDrawnFrame();
  const Texture* score = renderer.Get(target, {"100", 10, 0, ""});
  renderer.Get(target, {"200", 10, 0, ""});  // 240 bytes of this frame's texts
  EXPECT_EQ(renderer.cachedCount(), 2u);
  EXPECT_EQ(renderer.Get(target, {"100", 10, 0, ""}), score) << "still this frame's";
  renderer.BeginDrawnFrame();
  renderer.Get(target, {"300", 10, 0, ""});
  EXPECT_EQ(renderer.cachedCount(), 1u) << "the last frame's make room";
  // 3 x 10 x 4 = 120 bytes, over the budget of 80 but needed by the current frame.
  EXPECT_EQ(renderer.cachedBytes(), 120u);
}

TEST(TextRenderer, EmptyTextIsNotRendered) {
  RecordingDrawTarget target(540, 960);
  TextRenderer renderer;
  EXPECT_EQ(renderer.Get(target, {"", 40, 0, ""}), nullptr);
  EXPECT_EQ(renderer.renderCount(), 0);
}

TEST(TextPlacement, AlignsTheBlockInItsRectangle) {
  const ScreenRect rect{100, 100, 200, 100};
  const Vec2 size{50, 20};
  EXPECT_EQ(Text::Place(rect, size, TextAlignment::kUpperLeft), Vec2(100, 100));
  // The free space is halved on each axis: 100 + (200 - 50) / 2 = 175 and 100 + (100 - 20) / 2 =
  // 140.
  EXPECT_EQ(Text::Place(rect, size, TextAlignment::kMiddleCenter), Vec2(175, 140));
  EXPECT_EQ(Text::Place(rect, size, TextAlignment::kLowerRight), Vec2(250, 180));
}

TEST(TextRenderer, ANewDefaultFontRendersAgainAndANamedFontIsKeptApart) {
  RecordingDrawTarget target(540, 960);
  TextRenderer renderer;
  const Texture* latin = renderer.Get(target, {"Hexpop", 40, 0, ""});
  ASSERT_NE(latin, nullptr);
  const Texture* named = renderer.Get(target, {"Hexpop", 40, 0, "fonts/ja.otf"});
  ASSERT_NE(named, nullptr);
  // Copied now because changing the default font drops the cached textures, after which this
  // pointer must not be read.
  const int namedWidth = named->width();
  EXPECT_NE(namedWidth, latin->width()) << "another font, another rendering";
  EXPECT_EQ(renderer.renderCount(), 2);
  EXPECT_EQ(TextRenderer::openFontCount(), 2);
  TextRenderer::DefaultFont("fonts/ja.otf");
  EXPECT_EQ(renderer.cachedCount(), 0u) << "renderings of the old fonts are dropped";
  const Texture* again = renderer.Get(target, {"Hexpop", 40, 0, ""});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width(), namedWidth) << "the new default font";
  EXPECT_EQ(TextRenderer::openFontCount(), 1) << "the fonts opened before the change are closed";
  // The default is shared by the whole process, so tests that run later would otherwise render
  // with ja.otf.
  TextRenderer::DefaultFont("fonts/latin.ttf");
}

TEST(FontCoverage, NamesTheCharactersAFontCannotDraw) {
  const std::string latin = Paths::Asset("fonts/latin.ttf");
  EXPECT_EQ(MissingGlyphs(latin, "Hexpop Ünd Язык\n"), "");
  EXPECT_EQ(MissingGlyphs(latin, "Язык 日本語 日"), "日本語") << "each once, in order";
  // U+0080 and U+07FF are the first and last characters that take two bytes in UTF-8, so both ends
  // of that range are tried.
  EXPECT_EQ(MissingGlyphs(latin, "a\u0080b\u07FF\U0001F600"), "\u0080\u07FF\U0001F600")
      << "characters of two and four bytes come back whole";
  EXPECT_EQ(MissingGlyphs(Paths::Asset("fonts/ja.otf"), "クラシック 123"), "");
  // A font that cannot be opened gives no value, which keeps it apart from the empty result of a
  // font that has every character.
  EXPECT_EQ(MissingGlyphs(Paths::Asset("fonts/no_such_font.ttf"), "a"), std::nullopt);
}

}  // namespace

#include "platform/render/texture_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
TEST(TextureCacheTest, BucketsStepAboutAQuarterOctaveAndNeverShrink) {
  EXPECT_EQ(TextureCache::BucketSize(0), 1);
  EXPECT_EQ(TextureCache::BucketSize(256), 256);
  EXPECT_EQ(TextureCache::BucketSize(257), 305);
  EXPECT_EQ(TextureCache::BucketSize(300), 305);
  EXPECT_EQ(TextureCache::BucketSize(540), 540) << "large pictures are made at their drawn size";
  EXPECT_EQ(TextureCache::BucketSize(100000), TextureCache::kMaxSize);
  for (int wanted = 1; wanted < 3000; ++wanted) {
    const int bucket = TextureCache::BucketSize(wanted);
    ASSERT_GE(bucket, wanted);
    ASSERT_LE(bucket, wanted * 1.19 + 1) << wanted;
  }
}

class TextureCacheLoads : public testing::Test {
 protected:
  TextureCache cache_{[this](const std::string& path, int width) {
    loads_.push_back(path + "@" + std::to_string(width));
    return std::make_unique<Texture>(width ? width : 64, width ? width : 64);
  }};
  std::vector<std::string> loads_;
};

TEST_F(TextureCacheLoads, SvgIsRasterisedOncePerSizeStepAndReusedWhenSlightlyLarger) {
  const Texture& first = cache_.Get("a.svg", 250);
  EXPECT_EQ(first.width(), 256);
  EXPECT_EQ(&cache_.Get("a.svg", 240), &first);  // slightly smaller: same texture
  EXPECT_EQ(&cache_.Get("a.svg", 129), &first);  // up to twice as large is still fine
  EXPECT_NE(&cache_.Get("a.svg", 100), &first);  // far smaller: its own, sharper texture
  EXPECT_NE(&cache_.Get("a.svg", 300), &first);  // larger: rasterised again
  cache_.Get("b.svg", 250);
  EXPECT_EQ(loads_, (std::vector<std::string>{"a.svg@256", "a.svg@108", "a.svg@305", "b.svg@256"}));
}

TEST_F(TextureCacheLoads, PngHasOneTextureAtItsOwnSizeAndClearDropsAll) {
  const Texture& png = cache_.Get("p.png", 10);
  EXPECT_EQ(&cache_.Get("p.png", 900), &png);
  EXPECT_EQ(loads_, (std::vector<std::string>{"p.png@0"}));
  cache_.Get("a.svg", 10);
  EXPECT_EQ(cache_.size(), 2);
  cache_.Clear();
  EXPECT_EQ(cache_.size(), 0);
  cache_.Get("p.png", 10);
  EXPECT_EQ(loads_.size(), 3u);
}
}  // namespace

namespace {
// A closed popup's panel: a large texture no frame has handed out for the frames given goes
// (told first), one handed out meanwhile stays, and so does a small one however long undrawn.
TEST_F(TextureCacheLoads, ReleasesOnlyLargeTexturesUndrawnForTheFramesGiven) {
  constexpr int64_t kFrames = 3;
  const auto bytesOf = [](const Texture& texture) {
    return static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
  };
  const Texture& banner = cache_.Get("banner.svg", 200);
  const uint64_t bannerSerial = banner.serial();
  const size_t large = bytesOf(banner);  // the banner is just large enough to go
  const Texture& panel = cache_.Get("panel.svg", 300);
  const uint64_t panelSerial = panel.serial();
  const size_t gone = large + bytesOf(panel);
  const uint64_t board = cache_.Get("board.svg", 300).serial();
  cache_.Get("ball.svg", 40);
  std::vector<uint64_t> dropped;
  const auto note = [&](const Texture& texture) { dropped.push_back(texture.serial()); };
  for (int64_t frame = 1; frame < kFrames; ++frame) {
    cache_.BeginFrame();
    cache_.ReleaseUnused(kFrames, large, note);
    ASSERT_TRUE(dropped.empty()) << "frame " << frame;
    ASSERT_NE(cache_.Cached("board.svg", 300), nullptr);  // drawn every frame
  }
  const size_t before = cache_.bytes();
  cache_.BeginFrame();
  cache_.ReleaseUnused(kFrames, large, note);
  EXPECT_EQ(dropped, (std::vector<uint64_t>{bannerSerial, panelSerial}));
  EXPECT_EQ(cache_.bytes(), before - gone) << "their texels are gone";
  EXPECT_EQ(cache_.size(), 2) << "the board and the small ball stay";
  EXPECT_EQ(cache_.Get("board.svg", 300).serial(), board);
  EXPECT_NE(cache_.Get("panel.svg", 300).serial(), panelSerial) << "made again when drawn again";
}
}  // namespace

namespace {
// A drawer's note gives what a lookup would, through every change of the cache: a texture made,
// one put that serves better, one dropped, all cleared; a texture handed out through the note
// counts as drawn, so it is not released as undrawn.
TEST_F(TextureCacheLoads, ANoteGivesWhatALookupWouldAfterEveryChange) {
  TextureSlot slot;
  const auto same = [&](const std::string& path, int width) {
    return cache_.Cached(path, width, slot) == cache_.Cached(path, width);
  };
  EXPECT_EQ(cache_.Cached("a.svg", 250, slot), nullptr) << "nothing made yet";
  const Texture& made = cache_.Get("a.svg", 250);
  EXPECT_EQ(cache_.Cached("a.svg", 250, slot), &made);
  EXPECT_TRUE(same("a.svg", 240));
  EXPECT_TRUE(same("b.svg", 240)) << "another path";
  cache_.Get("b.svg", 240);
  EXPECT_TRUE(same("b.svg", 240)) << "made after the note";
  EXPECT_TRUE(same("a.svg", 130));
  cache_.Put("a.svg", 140, std::make_unique<Texture>(140, 140));
  EXPECT_TRUE(same("a.svg", 130)) << "a closer size put";
  TextureSlot undrawn;
  ASSERT_NE(cache_.Cached("b.svg", 240, undrawn), nullptr);
  for (int frame = 0; frame < 4; ++frame) {
    cache_.BeginFrame();
    ASSERT_NE(cache_.Cached("a.svg", 130, slot), nullptr);
  }
  cache_.ReleaseUnused(3, 0, nullptr);
  EXPECT_NE(cache_.Cached("a.svg", 130, slot), nullptr) << "drawn through the note: kept";
  EXPECT_EQ(cache_.Cached("b.svg", 240, undrawn), nullptr) << "undrawn: released";
  cache_.Clear();
  EXPECT_TRUE(same("a.svg", 130)) << "cleared";
}
}  // namespace

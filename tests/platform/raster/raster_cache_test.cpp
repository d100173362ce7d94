// Rasterised SVG art is kept in the data folder and read back at the next start instead of being
// rasterised again; a kept copy that is damaged or belongs to other art or another width is not
// used, and a damaged one is replaced.
#include "platform/raster/raster_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster/sdl_image_decoder.h"
#include "platform/store/file_bytes.h"
#include "platform/store/paths.h"
#include "support/saved_paths.h"
#include "support/svg_fixture.h"

namespace {
namespace fs = std::filesystem;

class RasterCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    Paths::dataDir(FreshAssetDir() + "/data");
    art_ = Paths::dataDir() + "/../ball.svg";
    WriteFile(art_, SquareSvg(32, "#ff0000"));
  }
  // The texels of a decoded picture, rows without padding.
  static std::vector<uint8_t> Texels(const DecodedImage& decoded) {
    std::vector<uint8_t> texels;
    const SDL_Surface* s = decoded.surface.get();
    for (int y = 0; s && y < s->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
      texels.insert(texels.end(), row, row + static_cast<size_t>(s->w) * 4);
    }
    return texels;
  }
  static std::vector<fs::path> KeptFiles() {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(raster_cache::Folder(), error)) {
      files.push_back(entry.path());
    }
    return files;
  }

  SavedPaths savedPaths_;
  std::string art_;
};

TEST_F(RasterCacheTest, ALaterDecodeReadsTheKeptTexelsInsteadOfRasterising) {
  const std::vector<uint8_t> first = Texels(DecodeAndKeepImage(art_, 64));
  ASSERT_EQ(first.size(), 64u * 64 * 4);
  EXPECT_EQ(first[0], 255) << "red";
  const std::vector<fs::path> kept = KeptFiles();
  ASSERT_EQ(kept.size(), 1u) << "one file per picture and width, nothing left aside";

  // Mark the kept copy: a decode that shows the mark read it rather than rasterising.
  std::string bytes = ReadWholeFile(kept[0].string()).value_or("");
  ASSERT_FALSE(bytes.empty());
  bytes[bytes.size() - 4] = 7;
  WriteFile(kept[0].string(), bytes);
  const std::vector<uint8_t> second = Texels(DecodeAndKeepImage(art_, 64));
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(second[second.size() - 4], 7);

  // Another width, or changed art, is rasterised (and kept) on its own.
  EXPECT_EQ(Texels(DecodeAndKeepImage(art_, 48)).size(), 48u * 48 * 4);
  WriteFile(art_, SquareSvg(32, "#00ff00"));
  const std::vector<uint8_t> green = Texels(DecodeAndKeepImage(art_, 64));
  ASSERT_EQ(green.size(), first.size());
  EXPECT_EQ(green[0], 0);
  EXPECT_EQ(green[1], 255);
  EXPECT_EQ(KeptFiles().size(), 3u);
}

TEST_F(RasterCacheTest, ArtRasterisedATexelWiderThanAskedIsReadBackToo) {
  // 1000x240 art asked 127 wide comes out 128 wide from the rasteriser.
  WriteFile(art_,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"240\" "
            "viewBox=\"0 0 1000 240\"><rect width=\"1000\" height=\"240\" fill=\"#ff0000\"/>"
            "</svg>\n");
  const DecodedImage first = DecodeAndKeepImage(art_, 127);
  ASSERT_NE(first.surface, nullptr);
  ASSERT_NE(first.surface->w, 127) << "the fixture no longer shows the rounding";
  const fs::path kept = KeptFiles().at(0);
  std::string bytes = ReadWholeFile(kept.string()).value_or("");
  ASSERT_FALSE(bytes.empty());
  bytes[bytes.size() - 4] = 7;
  WriteFile(kept.string(), bytes);
  const DecodedImage second = DecodeAndKeepImage(art_, 127);
  EXPECT_EQ(second.note, "") << "the kept copy is whole";
  const std::vector<uint8_t> texels = Texels(second);
  ASSERT_EQ(texels.size(), Texels(first).size());
  EXPECT_EQ(texels[texels.size() - 4], 7) << "read back, not rasterised again";
}

TEST_F(RasterCacheTest, ADamagedKeptCopyIsRasterisedAgainWithANoteAndReplaced) {
  const std::vector<uint8_t> first = Texels(DecodeAndKeepImage(art_, 64));
  const fs::path kept = KeptFiles().at(0);
  for (const size_t length : {size_t{0}, size_t{10}, fs::file_size(kept) - 1}) {
    fs::resize_file(kept, length);
    const DecodedImage decoded = DecodeAndKeepImage(art_, 64);
    EXPECT_NE(decoded.note.find("damaged"), std::string::npos) << length << " bytes";
    EXPECT_EQ(Texels(decoded), first) << length << " bytes";
    EXPECT_EQ(fs::file_size(kept), 16u + first.size()) << "written whole again";
  }
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenIsNotedOnceAndThePictureStillComes) {
  WriteFile(raster_cache::Folder(), "a file where the folder goes");
  const DecodedImage decoded = DecodeAndKeepImage(art_, 64);
  EXPECT_NE(decoded.note.find("cannot write"), std::string::npos);
  EXPECT_EQ(Texels(decoded).size(), 64u * 64 * 4);
  const DecodedImage again = DecodeAndKeepImage(art_, 64);
  EXPECT_EQ(again.note, "") << "noted once for the folder";
}
}  // namespace

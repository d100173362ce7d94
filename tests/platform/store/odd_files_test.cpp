// Paths that name a folder or a FIFO, and files larger than the reader takes: every reader of the
// engine (text, picture, sound, font) refuses them at once (no crash, no hang, no giant
// allocation) and reports nothing read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/audio/audio_file_length.h"
#include "platform/raster/font_coverage.h"
#include "platform/raster/image_pixels.h"
#include "platform/raster/text_renderer.h"
#include "platform/store/file_bytes.h"
#include "platform/store/paths.h"
#include "support/recording_draw_target.h"
#include "support/saved_paths.h"
#include "support/scratch_folder.h"

namespace {
struct OddPath {
  const char* name;
  std::function<void(const std::string& path)> make;
};
void PrintTo(const OddPath& c, std::ostream* os) {
  *os << c.name;
}

const OddPath kOddPaths[] = {
    {"Folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"Fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    // Sparse: past the largest file the game reads, with no disk used.
    {"HugeFile",
     [](const std::string& path) {
       std::ofstream(path).put('x');
       std::filesystem::resize_file(path, kLargestWholeFile + 1);
     }},
};

class OddPathTest : public ::testing::TestWithParam<OddPath> {
 protected:
  std::string Make(const std::string& name) {
    const std::string path = folder / name;
    GetParam().make(path);
    return path;
  }
  ScratchFolder folder;
};

TEST_P(OddPathTest, EveryReaderRefusesIt) {
  EXPECT_FALSE(MayOpenAsFile(Make("GameData.xml")));
  EXPECT_FALSE(ReadWholeFile(folder / "GameData.xml"));
  EXPECT_FALSE(ReadFileBytes(folder / "GameData.xml", 4));
  EXPECT_FALSE(DecodeImageFile(Make("ball.png")));
  std::string error;
  EXPECT_FALSE(AudioFileLength(Make("AC_BOMB.wav"), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(DecodeImageFile(Make("title.svg")));
}

TEST_P(OddPathTest, TheFontIsRefusedAndTextIsNotDrawn) {
  SavedPaths savedPaths;
  Paths::assetDir(folder.path().string());
  std::filesystem::create_directory(folder / "fonts");
  Make("fonts/latin.ttf");
  RecordingDrawTarget target(540, 960);
  TextRenderer renderer;
  EXPECT_EQ(renderer.Get(target, {"LEVEL", 40, 0, ""}), nullptr);
  EXPECT_EQ(MissingGlyphs(folder / "fonts/latin.ttf", "LEVEL"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddPathTest, ::testing::ValuesIn(kOddPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWholeFileTest, RefusesAFileLargerThanItsLimitAndReadsOneThatFits) {
  ScratchFolder folder;
  std::ofstream(folder / "eleven") << "hello world";
  EXPECT_FALSE(ReadWholeFile(folder / "eleven", 10));
  EXPECT_EQ(ReadWholeFile(folder / "eleven", 11), "hello world");
  // The prefix reader still reads the head of a long file.
  EXPECT_EQ(ReadFileBytes(folder / "eleven", 5), "hello");
  // The game's largest file is 64 MiB: one of exactly that is read, one byte more is refused
  // without reading it (sparse files: no disk used).
  constexpr size_t kLargest = size_t{64} << 20;
  std::ofstream(folder / "largest").put('x');
  std::filesystem::resize_file(folder / "largest", kLargest);
  EXPECT_EQ(ReadWholeFile(folder / "largest").value_or("").size(), kLargest);
  std::ofstream(folder / "huge").put('x');
  std::filesystem::resize_file(folder / "huge", kLargest + 1);
  EXPECT_FALSE(ReadWholeFile(folder / "huge"));
  EXPECT_TRUE(MayOpenAsFile(folder / "missing"));  // unknown paths are left to SDL (APK assets)
}
}  // namespace

// Downloaded pictures are checked before decoding: the type and size of the header, the work a
// JPEG asks for, and the decoder is the one of the checked type.
#include "platform/raster/downloaded_sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/render/image_header.h"
#include "platform/store/file_bytes.h"
#include "support/scratch_folder.h"

namespace {
constexpr int64_t kLimit = 2048 * 2048;

// A real baseline JPEG of `width` x `height` pixels, encoded by SDL_image.
std::string EncodedJpeg(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 40));
  ScratchFolder folder;
  const std::string path = folder / "picture.jpg";
  const bool saved = IMG_SaveJPG(surface, path.c_str(), 90) == 0;
  SDL_FreeSurface(surface);
  EXPECT_TRUE(saved) << IMG_GetError();
  return ReadWholeFile(path).value_or("");
}

// The JPEG with its scan (from the start-of-scan marker up to the end marker) repeated, each copy
// after `fill` (0xFF bytes a marker may be padded with).
std::string WithScanRepeated(const std::string& jpeg, int copies, const std::string& fill = "") {
  const size_t scan = jpeg.find("\xFF\xDA");
  const size_t end = jpeg.rfind("\xFF\xD9");
  std::string repeated = jpeg.substr(0, end);
  for (int i = 0; i < copies; ++i) repeated += fill + jpeg.substr(scan, end - scan);
  return repeated + "\xFF\xD9";
}

// The start of a JPEG whose frame header says `width` x `height`, with no scan. With `noZeroBytes`
// the segment's length is stretched so that no byte is 0, as text detectors want.
std::string JpegFrameHeader(int width, int height, bool noZeroBytes = false) {
  std::string bytes = "\xFF\xD8\xFF\xC0";
  bytes += noZeroBytes ? std::string("\x01\x11\x08", 3) : std::string("\x00\x11\x08", 3);
  for (int side : {height, width}) {
    bytes += static_cast<char>(side >> 8);
    bytes += static_cast<char>(side & 0xFF);
  }
  return bytes + std::string("\x01\x01\x11\x01", 4);
}

std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
  for (uint32_t side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
  }
  return bytes + std::string("\x08\x06\x00\x00\x00", 5);
}

TEST(DownloadedSpriteTest, AJpegDecodesToTheSizeOfItsHeader) {
  const std::string jpeg = EncodedJpeg(24, 10);
  EXPECT_EQ(image_header::JpegScanCount(jpeg), 1);
  std::string error;
  const auto sprite = DecodeDownloadedSprite(jpeg, kLimit, 100, error);
  ASSERT_NE(sprite, nullptr) << error;
  EXPECT_EQ(sprite->imageSize(), (Vec2{24, 10}));
}

TEST(DownloadedSpriteTest, AJpegOfManyScansIsRefusedBeforeDecoding) {
  const std::string jpeg = WithScanRepeated(EncodedJpeg(24, 10), 40);
  EXPECT_EQ(image_header::JpegScanCount(jpeg), 41);
  std::string error;
  EXPECT_EQ(DecodeDownloadedSprite(jpeg, kLimit, 100, error), nullptr);
  EXPECT_EQ(error, "JPEG of 41 scans is over the limit of 16");
  // Scans within the limit are the decoder's to judge: a few repeated scans are not refused here.
  EXPECT_EQ(image_header::JpegScanCount(WithScanRepeated(EncodedJpeg(24, 10), 5)), 6);
  // Fill bytes before a marker hide no scan.
  EXPECT_EQ(image_header::JpegScanCount(WithScanRepeated(EncodedJpeg(24, 10), 5, "\xFF")), 6);
  EXPECT_EQ(image_header::JpegScanCount(WithScanRepeated(EncodedJpeg(24, 10), 5, "\xFF\xFF")), 6);
}

TEST(DownloadedSpriteTest, ABodyOfAnotherTypeBehindAJpegHeaderIsNotDecoded) {
  // The header says 258x258; the body is an SVG of 3000x3000 that SDL_image would find by itself.
  const std::string bytes =
      JpegFrameHeader(258, 258, true) +
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"3000\">"
      "<rect width=\"3000\" height=\"3000\" fill=\"red\"/></svg>";
  std::string error;
  EXPECT_EQ(DecodeDownloadedSprite(bytes, kLimit, 100, error), nullptr);
  EXPECT_NE(error.find("cannot decode the picture"), std::string::npos) << error;
}

TEST(DownloadedSpriteTest, HugeHeadersAreOverTheLimitWithoutOverflow) {
  const std::pair<std::string, const char*> cases[] = {
      {PngHeader(65536, 65536), "picture of 65536x65536 pixels is over the limit"},
      {PngHeader(1u << 24, 1u << 24), "picture of 16777216x16777216 pixels is over the limit"},
      {PngHeader(kLimit + 1, 1), "picture of 4194305x1 pixels is over the limit"},
      {JpegFrameHeader(65535, 65535), "picture of 65535x65535 pixels is over the limit"},
  };
  for (const auto& [bytes, expected] : cases) {
    std::string error;
    EXPECT_EQ(DecodeDownloadedSprite(bytes, kLimit, 100, error), nullptr) << expected;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}
}  // namespace

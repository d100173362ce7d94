/*
 * Checks the length read from audio files that are built byte by byte in a scratch folder. One
 * test expects the last Ogg page's granule position divided by the sample rate, the other no
 * length and an error message.
 */
#include "platform/audio/audio_file_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace {
// Lowest byte first: 22050 (0x5622) in 4 bytes gives 22 56 00 00. At most 8 bytes, as shifting by
// 64 bits is undefined.
std::string LittleEndian(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
  return out;
}

// The header of an Ogg page: capture pattern, version, flags, granule position, serial,
// sequence, checksum and one segment.
std::string OggPage(uint8_t flags, uint64_t granule, const std::string& payload) {
  // The one segment's size is a single byte, and 255 would mean that the packet goes on, so a
  // payload must stay below 255 bytes.
  return "OggS" + std::string(1, '\0') + std::string(1, static_cast<char>(flags)) +
         LittleEndian(granule, 8) + LittleEndian(1, 4) + LittleEndian(0, 4) + LittleEndian(0, 4) +
         std::string(1, '\x01') + std::string(1, static_cast<char>(payload.size())) + payload;
}

TEST(AudioFileLengthTest, ReadsOggVorbisLengthFromTheLastPage) {
  const std::string identification = std::string("\x01vorbis", 7) + LittleEndian(0, 4) +
                                     std::string(1, '\x02') + LittleEndian(22050, 4);
  // The last page's packet data happens to hold a capture pattern, which is not a page.
  const std::string lastPayload = "xxOggS\x01\x04" + LittleEndian(999999, 8);
  ScratchFolder folder;
  const std::string path = folder / "music.ogg";
  std::ofstream(path, std::ios::binary)
      << OggPage(0x02, 0, identification) << OggPage(0x00, 11025, "data")
      << OggPage(0x04, 37485, lastPayload);
  std::string error;
  const auto length = AudioFileLength(path, error);
  ASSERT_TRUE(length) << error;
  // 37485 samples at 22050 per second are 1.7 s; the false page's 999999 would give about 45 s.
  EXPECT_NEAR(*length, 1.7f, 1e-4f);
}

TEST(AudioFileLengthTest, RefusesWhatIsNotAudio) {
  ScratchFolder folder;
  const std::string notAudio = folder / "notes.wav";
  const std::string oggWithoutVorbis = folder / "opus.ogg";
  std::ofstream(notAudio) << "RIFF but nothing else";
  std::ofstream(oggWithoutVorbis, std::ios::binary) << OggPage(0x06, 48000, "OpusHead");
  for (const std::string& path : {notAudio, oggWithoutVorbis, folder / "absent.wav"}) {
    // Declared anew for each path, so one file's message cannot pass for the next one's.
    std::string error;
    EXPECT_FALSE(AudioFileLength(path, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}
}  // namespace

#include "platform/audio/audio_file_length.h"

#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "platform/store/file_bytes.h"

namespace {
uint64_t ReadLittleEndian(std::string_view bytes, size_t offset, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

std::optional<float> WavLength(const std::string& path, std::string& error) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &samples, &byteCount)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(samples);
  const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  if (frameBytes <= 0 || format.freq <= 0) {
    error = "unsupported sample format";
    return std::nullopt;
  }
  return static_cast<float>(byteCount / frameBytes) / static_cast<float>(format.freq);
}

// Where the last page of an Ogg stream starts: the last "OggS" capture pattern with stream
// version 0 and the end-of-stream flag (a pattern inside packet data lacks them, almost surely).
size_t LastOggPage(std::string_view file) {
  constexpr size_t kVersionOffset = 4;
  constexpr size_t kFlagsOffset = 5;
  constexpr uint8_t kEndOfStream = 0x04;
  for (size_t at = file.rfind("OggS"); at != std::string_view::npos && at > 0;
       at = file.rfind("OggS", at - 1)) {
    if (at + kFlagsOffset < file.size() && file[at + kVersionOffset] == 0 &&
        (static_cast<uint8_t>(file[at + kFlagsOffset]) & kEndOfStream)) {
      return at;
    }
  }
  return std::string_view::npos;
}

// An Ogg Vorbis file: the sample rate is in the identification header of the first page and the
// last page's granule position is the number of samples per channel.
std::optional<float> OggVorbisLength(std::string_view file, std::string& error) {
  constexpr std::string_view kIdentification("\x01vorbis", 7);
  constexpr size_t kRateOffset = 7 + 4 + 1;  // after the tag, the version and the channel count
  constexpr size_t kGranuleOffset = 6;
  constexpr size_t kPageHeaderSize = 27;
  const size_t id = file.find(kIdentification);
  const size_t lastPage = LastOggPage(file);
  if (id == std::string_view::npos || id + kRateOffset + 4 > file.size() ||
      lastPage == std::string_view::npos || lastPage + kPageHeaderSize > file.size()) {
    error = "not an Ogg Vorbis file";
    return std::nullopt;
  }
  const uint64_t rate = ReadLittleEndian(file, id + kRateOffset, 4);
  const uint64_t samples = ReadLittleEndian(file, lastPage + kGranuleOffset, 8);
  if (rate == 0) {
    error = "Ogg Vorbis file with a sample rate of 0";
    return std::nullopt;
  }
  return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}
}  // namespace

std::optional<float> AudioFileLength(const std::string& path, std::string& error) {
  const std::optional<std::string> magic = ReadFileBytes(path, 4);
  if (!magic) {
    error = "cannot open the file";
    return std::nullopt;
  }
  // An Ogg stream's length is in its last page, so only Ogg files are read whole.
  if (*magic == "OggS") {
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file) {
      error = "cannot read the file";
      return std::nullopt;
    }
    return OggVorbisLength(*file, error);
  }
  return WavLength(path, error);
}

/*
 * Builds a complete WAV file in memory and then writes it to disk. The header fields are appended
 * in file order, with sizes derived from the sample count, and the samples follow in the buffer's
 * own order, so multichannel data must already be interleaved.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace hexpop::synth {
namespace {

void PutText(std::vector<uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  // Takes the lowest byte first whatever the machine's byte order: 0x1234 in 2 bytes becomes 34
  // 12.
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioBuffer& buffer) {
  constexpr int kBytesPerSample = 2;
  const uint32_t dataBytes = uint32_t(buffer.samples.size() * kBytesPerSample);
  const uint32_t blockAlign = uint32_t(buffer.channels * kBytesPerSample);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  // The RIFF size leaves out its own 8 bytes of tag and size, so it is 44 - 8 = 36 plus the data.
  PutLittleEndian(out, 36 + dataBytes, 4);
  PutText(out, "WAVEfmt ");
  PutLittleEndian(out, 16, 4);  // format chunk size
  PutLittleEndian(out, 1, 2);   // integer PCM
  PutLittleEndian(out, uint32_t(buffer.channels), 2);
  PutLittleEndian(out, uint32_t(buffer.sampleRate), 4);
  PutLittleEndian(out, uint32_t(buffer.sampleRate) * blockAlign, 4);
  PutLittleEndian(out, blockAlign, 2);
  PutLittleEndian(out, 8 * kBytesPerSample, 2);
  PutText(out, "data");
  PutLittleEndian(out, dataBytes, 4);
  for (float sample : buffer.samples) {
    // Clamping comes before scaling so that loud samples flatten at the limit instead of wrapping
    // round. 1.0 gives 32767, -1.0 gives -32767.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutLittleEndian(out, uint32_t(int16_t(value)) & 0xFFFFu, 2);
  }
  return out;
}

void WriteWav(const AudioBuffer& buffer, const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = EncodeWav(buffer);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open leaves the stream in a failed state and the write does nothing, so this one
  // check covers both.
  if (!file) throw std::runtime_error(path.string() + ": cannot write the sound file");
}

}  // namespace hexpop::synth

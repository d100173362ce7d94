// 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "audio_buffer.h"

namespace hexpop::synth {

// The whole file: a 44-byte RIFF/WAVE header and the samples, rounded and clamped.
std::vector<uint8_t> EncodeWav(const AudioBuffer& buffer);

// Writes the file in one go; throws std::runtime_error if it cannot be written.
void WriteWav(const AudioBuffer& buffer, const std::filesystem::path& path);

}  // namespace hexpop::synth

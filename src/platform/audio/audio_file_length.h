#pragma once
// Reads how long a WAV or Ogg Vorbis file plays from the file itself, without an audio device.

#include <optional>
#include <string>

// Seconds of sound in the file at `path`; nullopt (with `error` set) when it is not a readable
// WAV or Ogg Vorbis file.
std::optional<float> AudioFileLength(const std::string& path, std::string& error);

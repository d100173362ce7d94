#pragma once
// A sound loaded from a WAV or OGG asset. Clips are cached for the whole run: Load returns the
// same object for the same file, and the pointer stays valid until the program exits.

#include <memory>
#include <string>

class AudioClip {
 public:
  // Loads `assetPath` (relative to Paths::assetDir(), e.g. "audio/AC_BREAK.wav"). Never nullptr:
  // a file that cannot be read logs a line and gives a silent clip of length 0.
  static const AudioClip* Load(const std::string& assetPath);

  // Seconds of sound (0 for a silent clip).
  float length() const { return length_; }
  const std::string& path() const { return path_; }
  // False for the silent stand-in of a file that could not be read.
  bool loaded() const { return loaded_; }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // The decoded samples for the open audio device (an opaque Mix_Chunk), decoded on first use;
  // nullptr with no device or for a silent clip. For the audio backend only.
  void* chunk() const;

 private:
  explicit AudioClip(std::string path);
  struct Decoded;

  std::string path_;
  float length_ = 0;
  bool loaded_ = false;
  mutable std::unique_ptr<Decoded> decoded_;
};

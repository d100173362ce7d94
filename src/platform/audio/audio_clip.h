#pragma once
// A sound loaded from a WAV or OGG asset. Clips are cached for the whole run: Load returns the
// same object for the same file, and the pointer stays valid until the program exits. Loading
// reads only the file's header (for the length); a decoded clip (an effect) is decoded into
// memory when it is first played, a streamed clip (the music) streams from its file while it
// plays.

#include <memory>
#include <string>

class MusicStream;

class AudioClip {
 public:
  // How a clip plays: kByFormat streams Ogg files and decodes WAV files.
  enum class Playback { kByFormat, kDecoded, kStreamed };

  // Loads `assetPath` (relative to Paths::assetDir(), e.g. "audio/AC_BREAK.wav"). Never nullptr:
  // a file that cannot be read logs a line and gives a silent clip of length 0. The first load of
  // a file decides its playback.
  static const AudioClip* Load(const std::string& assetPath,
                               Playback playback = Playback::kByFormat);

  // Seconds of sound (0 for a silent clip).
  float length() const { return length_; }
  const std::string& path() const { return path_; }
  // False for the silent stand-in of a file that could not be read.
  bool loaded() const { return loaded_; }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // Whether the clip plays as a stream from its file rather than from decoded samples.
  bool streamed() const { return streamed_; }

  // The decoded samples for the open audio device (an opaque Mix_Chunk), decoded on first use;
  // nullptr with no device, for a silent clip or a streamed one. For the audio backend only.
  void* chunk() const;
  // The open stream of a streamed clip, opened on first use; nullptr with no device or for a
  // clip that is not streamed. For the audio backend only.
  MusicStream* music() const;
  // Closes every open stream (before the mixer goes away).
  static void CloseStreams();
  // Clips whose file could not be read look for it again (a browser fetches the music after the
  // first picture); returns whether any of them is now loaded.
  static bool LoadArrivedFiles();

 private:
  AudioClip(std::string path, Playback playback);
  // Reads the file's header; false (and a log line) when it cannot.
  bool ReadHeader(bool logFailure);
  struct Decoded;

  std::string path_;
  Playback playback_;
  float length_ = 0;
  bool loaded_ = false;
  bool streamed_ = false;
  mutable std::unique_ptr<Decoded> decoded_;
};

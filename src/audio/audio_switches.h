#pragma once
// The sound and music switches as the player left them, kept in the store under a key of their
// own ("AudioSwitches", apart from the save record) so a muted game starts muted. A missing or
// unreadable value reads as both on.

#include <string>

struct AudioSwitches {
  static constexpr const char* kStoreKey = "AudioSwitches";

  bool sound = true;
  bool music = true;

  static AudioSwitches Load();
  // Writes and commits both switches; a store that cannot save them logs it (they stay in
  // memory for the run).
  void Save() const;

  // The stored form: "sound=on;music=off".
  std::string Text() const;
  static AudioSwitches FromText(const std::string& text);
};

/*
 * Stores the two switches as one text value and reads them back by writing out all four
 * combinations and comparing, so Text alone defines the format.
 */
#include "audio/audio_switches.h"

#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

namespace {
const char* OnOff(bool on) {
  return on ? "on" : "off";
}
}  // namespace

AudioSwitches AudioSwitches::Load() {
  KeyValueStore& store = KeyValueStore::instance();
  // A missing key returns the defaults here, without FromText's warning.
  if (!store.HasKey(kStoreKey)) return {};
  return FromText(store.GetString(kStoreKey));
}

void AudioSwitches::Save() const {
  KeyValueStore& store = KeyValueStore::instance();
  store.SetString(kStoreKey, Text());
  if (!store.Flush()) debug::LogWarning("sound and music switches not saved");
}

std::string AudioSwitches::Text() const {
  return std::string("sound=") + OnOff(sound) + ";music=" + OnOff(music);
}

AudioSwitches AudioSwitches::FromText(const std::string& text) {
  // The match is exact: "sound=on;music=off" is the second candidate, while "music=off;sound=on"
  // matches none.
  for (const bool sound : {true, false}) {
    for (const bool music : {true, false}) {
      const AudioSwitches candidate{sound, music};
      if (candidate.Text() == text) return candidate;
    }
  }
  debug::LogWarning("unreadable sound and music switches (" + debug::Shortened(text) +
                    "): both on");
  return {};
}

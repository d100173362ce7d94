/*
 * Answers text lookups from one shared state: the chosen catalogue, English beneath it, and the
 * set of keys already reported missing. Get tries them in that order, and Format fills in the
 * placeholders of what Get found. Use resets all three, which ends the life of the references Get
 * gave out before, so a text kept across a Use must be copied.
 */
#include "game_data/texts.h"

#include <optional>
#include <set>

#include "game_data/text_catalogue.h"
#include "platform/base/log.h"

namespace texts {
namespace {
constexpr const char* kEnglish = "en";

struct InUse {
  std::string code = kEnglish;
  std::optional<TextCatalogue> english;
  std::optional<TextCatalogue> chosen;  // empty while English is in use
  std::set<std::string, std::less<>> reportedMissing;
};

InUse& State() {
  static InUse state;
  return state;
}

const TextCatalogue& English() {
  InUse& state = State();
  // An English catalogue that cannot be loaded is replaced by an empty one, so the load is not
  // tried again at every Get.
  if (!state.english) state.english = TextCatalogue::Load(kEnglish).value_or(TextCatalogue{});
  return *state.english;
}

// A key no catalogue has stands for itself, so a gap shows as a readable word, not as nothing.
const std::string& Missing(std::string_view key) {
  // The set keeps the log to one line per key and also owns the string returned; its elements stay
  // in place when more keys are added.
  InUse& state = State();
  auto it = state.reportedMissing.find(key);
  if (it == state.reportedMissing.end()) {
    debug::LogWarning("missing text for the key " + std::string(key));
    it = state.reportedMissing.emplace(key).first;
  }
  return *it;
}
}  // namespace

const std::string& Get(std::string_view key) {
  const InUse& state = State();
  if (state.chosen) {
    if (const std::string* text = state.chosen->Find(key)) return *text;
  }
  if (const std::string* text = English().Find(key)) return *text;
  return Missing(key);
}

std::string Format(std::string_view key,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
  // A copy, because the replacements must not reach the shared catalogue.
  std::string text = Get(key);
  for (const auto& [name, value] : values) {
    const std::string placeholder = "{" + std::string(name) + "}";
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // does not make the loop endless.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
      text.replace(at, placeholder.size(), value);
    }
  }
  return text;
}

void Use(const std::string& code) {
  InUse& state = State();
  // English is the language until the load succeeds, so after a failure the code still matches the
  // texts in use.
  state.code = kEnglish;
  state.english.reset();  // read again on the next Get, from the asset folder of then
  state.chosen.reset();
  state.reportedMissing.clear();
  if (code == kEnglish) return;
  state.chosen = TextCatalogue::Load(code);
  if (!state.chosen) {
    debug::LogWarning("no texts for the language " + code + ": English is used");
    return;
  }
  state.code = code;
}

const std::string& language() {
  return State().code;
}
}  // namespace texts

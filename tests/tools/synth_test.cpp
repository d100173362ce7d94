// Recipe parsing, rendering, looping and file writing of the sound synthesiser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "audio_buffer.h"
#include "music_renderer.h"
#include "recipe_error.h"
#include "recipe_parser.h"
#include "renderer.h"
#include "sequencer.h"
#include "wav_writer.h"

namespace hexpop::synth {
namespace {

// Feeds short recipe texts through the synthesiser and checks each stage against values worked out
// by hand. Broken recipes must stop in the parser with an error that names the place. Good ones
// are followed as parsed notes, then as timed events from the sequencer, then as samples from the
// music renderer. The WAV encoder is tested apart from these, on a buffer filled by hand, so a
// fault in rendering cannot hide one in the file format.
struct BadRecipe {
  const char* text;
  int line;
  const char* message;
};

// Names each case after its expected message in test listings.
void PrintTo(const BadRecipe& bad, std::ostream* out) {
  *out << bad.message;
}

// Carries no state; it exists so that the one test body below runs once for each table entry.
class RecipeParserRejects : public testing::TestWithParam<BadRecipe> {};

// FAIL records the failure and returns, so a recipe that is wrongly accepted never reaches the
// checks in the handler. An exception of another type is not caught here and fails the test too.
// The message is matched as a part of the whole text, so the table can leave out details such as
// the permitted range.
TEST_P(RecipeParserRejects, NamingFileAndLine) {
  const BadRecipe& bad = GetParam();
  try {
    ParseRecipe(bad.text, "bad.txt");
    FAIL() << "accepted: " << bad.text;
  } catch (const RecipeError& error) {
    EXPECT_EQ(error.file(), "bad.txt");
    EXPECT_EQ(error.line(), bad.line);
    const std::string what = error.what();
    EXPECT_NE(what.find("bad.txt:" + std::to_string(bad.line) + ": "), std::string::npos) << what;
    EXPECT_NE(what.find(bad.message), std::string::npos) << what;
  }
}

// The line number is that of the offending directive. Errors about the recipe as a whole are
// expected at its last line: 1 for the lone comment, 4 for the music without a song. The first
// directive settles the kind of recipe, so tone before tempo complains about tempo, and tempo
// before tone complains about tone.
INSTANTIATE_TEST_SUITE_P(
    BadInput, RecipeParserRejects,
    testing::Values(
        BadRecipe{"# nothing here\n", 1, "no tone or noise layer"},
        BadRecipe{"tone freq=440 len=0.1\nbeep\n", 2, "unknown directive 'beep'"},
        BadRecipe{"tone freq=44o len=0.1\n", 1, "'44o' is not a number"},
        BadRecipe{"tone freq=5 len=0.1\n", 1, "frequency 5 is outside"},
        BadRecipe{"tone freq=440 len=0.1 loud=3\n", 1, "unknown key 'loud'"},
        BadRecipe{"tone freq=440 len\n", 1, "expected key=value"},
        BadRecipe{"tone freq=440\n", 1, "needs len="},
        BadRecipe{"tone len=0.2 wave=sine\n", 1, "needs freq="},
        BadRecipe{"tone freq=440 len=0.1 wave=organ\n", 1, "unknown wave 'organ'"},
        BadRecipe{"tone freq=440 len=0.1\ntempo 100\n", 2, "belongs to music"},
        BadRecipe{"tempo 100\ntone freq=440 len=0.1\n", 2, "belongs to effects"},
        BadRecipe{"tone freq=440 len=0.1 pan=0.5\n", 1, "pan is for music"},
        BadRecipe{"tone freq=440 len=0.1\necho mix=0.3\n", 2, "echo needs delay="},
        BadRecipe{"tone freq=440 len=0.1\nreverb mix=2\n", 2, "reverb mix 2 is outside"},
        BadRecipe{"tempo 120\npattern p lead C4\n", 2, "no instrument 'lead'"},
        BadRecipe{"tempo 120\ninstrument a\ninstrument a\n", 3, "instrument 'a' again"},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead C4 H4\n", 3,
                  "'H4' is not a note"},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead C4:3 |\n", 3,
                  "bar line after 3 beats"},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead x\n", 3,
                  "has hits (x) but instrument 'lead' has no pitch="},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead C4\nsection s q\n", 4,
                  "no pattern 'q'"},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead C4\nsection s p>bass\n", 4,
                  "no instrument 'bass'"},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead C4\nsection s p\n"
                  "song s t\n",
                  5, "no section 't'"},
        BadRecipe{"tempo 120\ninstrument lead wave=sine\npattern p lead C4\nsection s p\n", 4,
                  "music needs a song line"}));

// The two lines for "tune" form one pattern. The first holds 0.5 + 0.5 + 3 = 4 beats and the
// second 3 + 1 = 4, so each bar line falls on a whole bar and the total is 8 beats.
TEST(RecipeParser, ReadsNotesChordsHitsAndContinuedPatterns) {
  const Recipe recipe = ParseRecipe(
      "tempo 90   # slow\n"
      "instrument keys wave=triangle\n"
      "instrument drum wave=sine pitch=100:50\n"
      "pattern tune keys C#5:0.5 Bb3 r:3 | \n"
      "pattern tune keys C4+E4+G4:3@0.5 r:1 |\n"
      "pattern beat drum x:2 x\n"
      "section s tune beat tune>drum\n"
      "song s s\n",
      "ok.txt");
  ASSERT_TRUE(recipe.music);
  const Music& music = *recipe.music;
  EXPECT_DOUBLE_EQ(music.tempo, 90.0);
  const Pattern& tune = music.patterns.at("tune");
  // Rests count as notes and a chord counts as one: three entries from the first line and two from
  // the second.
  ASSERT_EQ(tune.notes.size(), 5u);
  EXPECT_NEAR(tune.notes[0].freqs[0], 554.37, 0.01);  // C#5: '#' inside a word is no comment
  EXPECT_NEAR(tune.notes[1].freqs[0], 233.08, 0.01);
  EXPECT_DOUBLE_EQ(tune.notes[1].beats, 0.5);  // the last length carries on
  // A rest is a note without frequencies, so code that reads freqs[0] has to rule rests out first.
  EXPECT_TRUE(tune.notes[2].freqs.empty());
  EXPECT_EQ(tune.notes[3].freqs.size(), 3u);
  EXPECT_DOUBLE_EQ(tune.notes[3].velocity, 0.5);
  EXPECT_DOUBLE_EQ(tune.beats, 8.0);
  // The third part is "tune>drum", which plays the pattern on another instrument than the one it
  // was written for.
  EXPECT_EQ(music.sections.at("s").parts[2].instrument, "drum");
  EXPECT_EQ(music.song.size(), 2u);
}

TEST(Sequencer, FillsEachSectionToWholeBarsByRepeatingShorterPatterns) {
  const Recipe recipe = ParseRecipe(
      "tempo 120\n"
      "instrument a wave=sine\n"
      "pattern long a C4:5\n"       // rounds the section up to two bars (8 beats)
      "pattern short a E4:1 r:2\n"  // three beats: plays at beats 0, 3 and 6
      "section s long short\n"
      "song s s\n",
      "seq.txt");
  const Score score = Sequence(*recipe.music);
  // The longer pattern's 5 beats round up to 8, so each section lasts 4 s and the second one
  // starts at 4.0.
  EXPECT_DOUBLE_EQ(score.seconds, 8.0);  // two sections of 8 beats at 0.5 s a beat
  std::vector<double> shortStarts;
  for (const NoteEvent& event : score.events) {
    // Picks out the short pattern by its E4, since the long one plays only C4. Reading freqs[0]
    // relies on the sequencer producing no event for a rest.
    if (std::abs(event.freqs[0] - 329.63) < 0.01) shortStarts.push_back(event.start);
  }
  // Beats 0, 3 and 6 fall at 0, 1.5 and 3 s, and again 4 s later. The third repeat would run to
  // beat 9 and is cut off by the section's end. Exact comparison works because multiples of 0.5
  // have no rounding error in a double.
  EXPECT_EQ(shortStarts, (std::vector<double>{0.0, 1.5, 3.0, 4.0, 5.5, 7.0}));
}

TEST(MusicRenderer, FoldsTheTailOfTheLastNoteOntoTheStart) {
  const Recipe recipe = ParseRecipe(
      "tempo 120\n"
      "instrument a wave=sine attack=0.01 release=0.5\n"
      "pattern p a r:3 A4:1\n"
      "section s p\n"
      "song s\n",
      "wrap.txt");
  const AudioBuffer buffer = RenderMusic(recipe);
  ASSERT_EQ(buffer.channels, 2);
  EXPECT_EQ(buffer.frames(), size_t(2 * kSampleRate));
  float early = 0.0f;  // the first 0.2 s only hear the wrapped release
  // Samples are interleaved, so the frame count is doubled to cover both channels. The pattern
  // opens with three beats of rest, so nothing but the folded tail can be heard here.
  for (size_t i = 0; i < size_t(0.2 * kSampleRate) * 2; ++i) {
    early = std::max(early, std::abs(buffer.samples[i]));
  }
  EXPECT_GT(early, 0.1f);
}

TEST(WavWriter, WritesA16BitPcmHeaderAndClampedSamples) {
  AudioBuffer buffer;
  buffer.channels = 2;
  buffer.samples = {0.0f, 1.0f, -1.0f, 2.0f, 0.5f, -3.0f};
  const std::vector<uint8_t> bytes = EncodeWav(buffer);
  // 44 header bytes plus six samples of two bytes each. It is an ASSERT because the lambdas below
  // index the bytes without a bounds check.
  ASSERT_EQ(bytes.size(), 44u + 12u);
  auto text = [&](size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  auto u32 = [&](size_t at) {
    return uint32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
  EXPECT_EQ(text(0), "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 56 - 8 = 48.
  EXPECT_EQ(u32(4), 36u + 12u);
  EXPECT_EQ(text(8), "WAVE");
  EXPECT_EQ(text(12), "fmt ");
  EXPECT_EQ(u32(16), 16u);
  EXPECT_EQ(u16(20), 1u);  // PCM
  EXPECT_EQ(u16(22), 2u);
  EXPECT_EQ(u32(24), 44100u);
  // Bytes per second: two channels of two bytes make a frame of 4 bytes, the block size checked
  // next.
  EXPECT_EQ(u32(28), 44100u * 4);
  EXPECT_EQ(u16(32), 4u);
  EXPECT_EQ(u16(34), 16u);
  EXPECT_EQ(text(36), "data");
  EXPECT_EQ(u32(40), 12u);
  std::vector<int16_t> samples(6);
  // Copies the bytes as they lie, which gives the right values only on a little-endian machine, as
  // WAV data is little-endian.
  std::memcpy(samples.data(), bytes.data() + 44, 12);
  // Full scale is 32767 on both sides, so -1 gives -32767 and -32768 is not used. 2.0 and -3.0 are
  // clamped first, and 0.5 gives 16383.5, which rounds to 16384.
  EXPECT_EQ(samples, (std::vector<int16_t>{0, 32767, -32767, 32767, 16384, -32767}));
}

}  // namespace
}  // namespace hexpop::synth

/*
 * Turns recipe files into WAV files: one call loads a recipe, renders it and writes the result. A
 * recipe with `music` set goes to the music renderer, any other to the effect renderer.
 */
#include "renderer.h"

#include <algorithm>

#include "effect_renderer.h"
#include "music_renderer.h"
#include "recipe_parser.h"
#include "wav_writer.h"

namespace hexpop::synth {

AudioBuffer Render(const Recipe& recipe) {
  return recipe.music ? RenderMusic(recipe) : RenderEffect(recipe);
}

std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order, so the sort is what keeps the list the same from
  // run to run.
  std::sort(files.begin(), files.end());
  return files;
}

std::filesystem::path WavPathFor(const std::filesystem::path& recipe,
                                 const std::filesystem::path& outFolder) {
  // Only the file name is kept: a/pop.txt becomes pop.wav directly in `outFolder`.
  return outFolder / recipe.filename().replace_extension(".wav");
}

std::filesystem::path RenderRecipeFile(const std::filesystem::path& recipe,
                                       const std::filesystem::path& outFolder) {
  const std::filesystem::path out = WavPathFor(recipe, outFolder);
  WriteWav(Render(LoadRecipe(recipe)), out);
  return out;
}

}  // namespace hexpop::synth

// Renders any recipe, effect or music, and whole folders of recipes.
#pragma once

#include <filesystem>
#include <vector>

#include "audio_buffer.h"
#include "recipe.h"

namespace hexpop::synth {

AudioBuffer Render(const Recipe& recipe);

// The recipes (*.txt) of a folder, sorted by name.
std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder);

// `outFolder`/<recipe name>.wav
std::filesystem::path WavPathFor(const std::filesystem::path& recipe,
                                 const std::filesystem::path& outFolder);

// Renders `recipe` into `outFolder`/<recipe name>.wav and returns the written path.
// Throws RecipeError for a bad recipe, std::runtime_error if the file cannot be written.
std::filesystem::path RenderRecipeFile(const std::filesystem::path& recipe,
                                       const std::filesystem::path& outFolder);

}  // namespace hexpop::synth

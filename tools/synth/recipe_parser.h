// Reads the line-based recipe language (see README.md) into a Recipe.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "recipe.h"

namespace hexpop::synth {

// Parses recipe text; `fileName` only names the recipe in errors.
// Throws RecipeError naming the file and line of the first fault.
Recipe ParseRecipe(std::string_view text, const std::string& fileName);

// Reads and parses a recipe file. Throws RecipeError (line 0 if unreadable).
Recipe LoadRecipe(const std::filesystem::path& path);

}  // namespace hexpop::synth

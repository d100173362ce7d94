// hexpop_synth <recipe-dir> <out-dir>: renders every *.txt recipe into <out-dir>/<name>.wav.
#include <filesystem>
#include <iostream>
#include <vector>

#include "recipe_parser.h"
#include "renderer.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hexpop_synth <recipe-dir> <out-dir>\n";
    return 2;
  }
  const std::filesystem::path recipes = argv[1];
  const std::filesystem::path out = argv[2];
  try {
    std::filesystem::create_directories(out);
    const auto files = hexpop::synth::RecipeFiles(recipes);
    if (files.empty()) {
      std::cerr << recipes.string() << ": no *.txt recipes\n";
      return 1;
    }
    // Every recipe is rendered before any file is written, so a bad recipe leaves no
    // half-updated set of sounds that the build would take as up to date.
    std::vector<hexpop::synth::AudioBuffer> sounds;
    for (const auto& file : files) {
      sounds.push_back(hexpop::synth::Render(hexpop::synth::LoadRecipe(file)));
    }
    for (size_t i = 0; i < files.size(); ++i) {
      hexpop::synth::WriteWav(sounds[i], hexpop::synth::WavPathFor(files[i], out));
    }
    std::cout << "hexpop_synth: rendered " << files.size() << " sounds into " << out.string()
              << "\n";
  } catch (const std::exception& error) {
    std::cerr << "hexpop_synth: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

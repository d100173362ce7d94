// The one error a recipe can raise: it names the file and the line at fault.
#pragma once

#include <stdexcept>
#include <string>

namespace hexpop::synth {

class RecipeError : public std::runtime_error {
 public:
  RecipeError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
        file_(file),
        line_(line) {}

  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace hexpop::synth

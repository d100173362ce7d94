#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), Usage());
    return 2;
  }
  if (parsed.options->help) {
    std::printf("%s", Usage());
    return 0;
  }
  return RunGame(*parsed.options);
}

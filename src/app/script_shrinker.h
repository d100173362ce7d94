#pragma once
// Shortens a failing input script: drops steps (lines) while the run still fails the same way,
// first in large chunks, then in smaller ones down to single lines, within a bound of tries.

#include <functional>
#include <string>
#include <vector>

using StillFails = std::function<bool(const std::vector<std::string>& lines)>;

std::vector<std::string> ShrinkScript(std::vector<std::string> lines, const StillFails& stillFails,
                                      int maxTries);

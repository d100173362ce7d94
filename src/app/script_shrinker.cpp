/*
 * Greedy search: every cut is tested through the callback, and a cut that still fails becomes the
 * base for later ones.
 */
#include "app/script_shrinker.h"

std::vector<std::string> ShrinkScript(std::vector<std::string> lines, const StillFails& stillFails,
                                      int maxTries) {
  int tries = 0;
  for (size_t chunk = (lines.size() + 1) / 2; chunk >= 1 && tries < maxTries; chunk /= 2) {
    // From the end backwards: dropping steps never moves the frames of the others.
    for (size_t end = lines.size(); end > 0 && tries < maxTries;) {
      // With five lines the chunk is 3: indexes 2 to 4 are tried first, then 0 and 1, then single
      // lines.
      const size_t begin = end > chunk ? end - chunk : 0;
      std::vector<std::string> candidate(lines.begin(),
                                         lines.begin() + static_cast<std::ptrdiff_t>(begin));
      candidate.insert(candidate.end(), lines.begin() + static_cast<std::ptrdiff_t>(end),
                       lines.end());
      ++tries;
      if (stillFails(candidate)) lines = std::move(candidate);
      end = begin;
    }
    if (chunk == 1) break;
  }
  return lines;
}

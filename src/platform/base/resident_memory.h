#pragma once
// How much memory the process holds in RAM right now, for soak runs that watch for growth.

#include <cstdint>

// Resident set size in kilobytes; 0 where the system does not tell (it does on Linux and Android).
int64_t ResidentKilobytes();

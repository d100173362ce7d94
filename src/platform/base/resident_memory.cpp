#include "platform/base/resident_memory.h"

#include <unistd.h>

#include <fstream>

int64_t ResidentKilobytes() {
  // The second number of /proc/self/statm is the resident size in pages.
  std::ifstream statm("/proc/self/statm");
  int64_t sizePages = 0;
  int64_t residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  const long pageBytes = sysconf(_SC_PAGESIZE);
  return pageBytes > 0 ? residentPages * (pageBytes / 1024) : 0;
}

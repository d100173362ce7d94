#include "app/run_sampler.h"

#include <cinttypes>
#include <cstdio>

#include "platform/base/resident_memory.h"
#include "platform/core/world.h"

void RunSampler::AfterFrame(int64_t frame, const World& world) const {
  if (every_ <= 0 || frame % every_ != 0) return;
  // Destruction is deferred to the end of a frame, so after it every listed object is live.
  std::printf("sample: frame=%" PRId64 " objects=%zu rss_kb=%" PRId64 "\n", frame, world.objects().size(),
              ResidentKilobytes());
  std::fflush(stdout);
}

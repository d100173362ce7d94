#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "platform/core/frame_loop.h"

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A pipe whose reading end the wait watches.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    close(ends[0]);
    close(ends[1]);
  }
  void Write() { EXPECT_EQ(write(ends[1], "x", 1), 1); }
  int ends[2] = {-1, -1};
};
}  // namespace

// The wait sleeps to its deadline whether or not the descriptor lent to it has news, and says
// which it was; it watches a lent descriptor once, and with none lent (or no wait at all, the
// deadline gone) there is no news to take.
TEST(FrameWaitTest, TheWaitSleepsToItsDeadlineAndSaysWhetherTheWatchedDescriptorHadNews) {
  struct Case {
    const char* name;
    bool lend;
    bool written;
    std::chrono::milliseconds wait;
    std::optional<bool> news;
  };
  const Case cases[] = {
      {"quiet", true, false, 15ms, false},
      {"news", true, true, 15ms, true},
      {"nothing lent", false, true, 15ms, std::nullopt},
      {"the deadline gone", true, true, -1ms, std::nullopt},
  };
  for (const Case& c : cases) {
    Pipe pipe;
    if (c.written) pipe.Write();
    if (c.lend) frame_loop::WatchDuringNextWait(pipe.ends[0]);
    const auto deadline = Clock::now() + c.wait;
    frame_loop::WaitUntil(deadline);
    EXPECT_GE(Clock::now(), deadline) << c.name;
    EXPECT_EQ(frame_loop::TakeWatchedNews(), c.news) << c.name;
    EXPECT_EQ(frame_loop::TakeWatchedNews(), std::nullopt) << c.name << ": taken once";
    frame_loop::WaitUntil(Clock::now() + 1ms);
    EXPECT_EQ(frame_loop::TakeWatchedNews(), std::nullopt) << c.name << ": lent for one wait";
  }
}

// The least-recently-used map drops its oldest entries to keep within its capacity, counted in
// entries or in the cost Put is given (bytes for pictures).
#include "platform/base/lru_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(LruCacheTest, KeepsTheSummedCostWithinTheCapacityDroppingTheOldest) {
  LruCache<std::string, int> cache(100);
  cache.Put("a", 1, 40);
  cache.Put("b", 2, 40);
  ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
  cache.Put("c", 3, 40);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(*cache.Find("c"), 3);
  EXPECT_EQ(cache.used(), 80u);

  cache.Put("a", 4, 60);  // replacing an entry replaces its cost
  EXPECT_EQ(cache.used(), 100u);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(*cache.Find("a"), 4);

  cache.Put("huge", 5, 250);  // more than the whole capacity: kept, alone
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.used(), 250u);
  cache.Put("d", 6, 10);
  EXPECT_EQ(cache.Find("huge"), nullptr);
  EXPECT_EQ(cache.used(), 10u);

  cache.Clear();
  EXPECT_EQ(cache.used(), 0u);
  EXPECT_EQ(cache.size(), 0u);
}

TEST(LruCacheTest, CountsEntriesWhenPutGivesNoCost) {
  LruCache<int, int> cache(2);
  cache.Put(1, 1);
  cache.Put(2, 2);
  cache.Put(3, 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.Find(1), nullptr);
}

// A frame's texts are drawn after the whole frame is recorded: what was used in the current period
// stays even past the capacity, what was used only before goes first.
TEST(LruCacheTest, KeepsWhatTheCurrentPeriodUsedEvenPastTheCapacity) {
  LruCache<std::string, int> cache(100);
  cache.Put("old", 1, 50);
  cache.BeginPeriod();
  cache.Put("a", 2, 50);
  ASSERT_NE(cache.Find("old"), nullptr);  // used again in this period
  cache.Put("b", 3, 50);
  EXPECT_EQ(cache.size(), 3u) << "nothing used in this period is dropped";
  EXPECT_EQ(cache.used(), 150u);
  cache.BeginPeriod();
  ASSERT_NE(cache.Find("b"), nullptr);
  cache.Put("c", 4, 50);
  EXPECT_EQ(cache.Find("old"), nullptr) << "the oldest of the last period go to make room";
  EXPECT_EQ(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.used(), 100u);
}

TEST(LruCacheTest, EraseIfDropsTheMatchingEntriesAndTheirCost) {
  LruCache<int, int> cache(100);
  for (int key = 0; key < 6; ++key) cache.Put(key, key, 10);
  cache.EraseIf([](int key) { return key % 2 == 0; });
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.used(), 30u);
  EXPECT_EQ(cache.Find(2), nullptr);
  EXPECT_EQ(*cache.Find(3), 3);
}
}  // namespace

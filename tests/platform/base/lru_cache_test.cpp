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
}  // namespace

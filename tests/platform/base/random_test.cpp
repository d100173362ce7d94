/*
 * Checks the static random source: the seed fixes its sequence, integers leave out the upper end
 * and floats may reach it. Each test seeds first, as the generator's state is shared between them.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
TEST(RandomTest, SameSeedGivesSameSequence) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      // Integer and float draws alternate, so the seed must settle both kinds in one sequence.
      values.push_back(static_cast<float>(Random::Range(0, 1000)));
      values.push_back(Random::value());
    }
    return values;
  };
  Random::Seed(42);
  const auto first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 10000; ++i) {
    const int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  // With 10000 draws over 0 to 4, a missing value is no accident.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its lower end";
  EXPECT_GE(Random::Range(-2, 2), -2);
}

TEST(RandomTest, FloatsStayInsideTheirClosedRange) {
  Random::Seed(9);
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(240.0f, 360.0f);
    ASSERT_GE(r, 240.0f);
    ASSERT_LE(r, 360.0f);
  }
}
}  // namespace

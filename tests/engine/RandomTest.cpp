/*
 * Checks that the random generator repeats for equal seeds and keeps to its bounds, which exclude
 * the top for integers but allow it for floats.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/util/Random.h"

namespace {

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random a, b;
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, IntegerRangeExcludesTheTop) {
  engine::Random random;
  random.Seed(1);
  std::set<int32_t> seen;
  // With five possible values, 2000 draws make it practically certain that each appears.
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
  engine::Random random;
  random.Seed(2);
  for (int i = 0; i < 5000; ++i) {
    float v = random.Range(-1.5f, 2.5f);
    EXPECT_GE(v, -1.5f);
    EXPECT_LE(v, 2.5f);
    float unit = random.Value();
    EXPECT_GE(unit, 0.0f);
    EXPECT_LE(unit, 1.0f);
  }
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

}  // namespace

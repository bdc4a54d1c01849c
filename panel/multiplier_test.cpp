#include "panel/multiplier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/engine.h"

namespace panel {
namespace {

constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int kI32Max = std::numeric_limits<int32_t>::max();

TEST(MultiplierValue, ReadsAtoiStyleWithoutWrapping) {
  struct Case {
    const char* text;
    int64_t value;
  };
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"00", 0},
      {"abc", 0},
      {"007", 7},
      {"250", 250},
      {"251", 251},
      {" 12x", 12},
      {"-5", -5},
      // A wrapping reader would make these 0, INT32_MIN and a small value: all would slip
      // under the limit.
      {"4294967296", 4294967296},
      {"2147483648", 2147483648},
      {"99999999999999999999", kI64Max},
      {"-99999999999999999999", -kI64Max},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultiplierValue(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(MultiplierValue, LimitIsInclusive) {
  EXPECT_FALSE(AboveLimit(250));
  EXPECT_TRUE(AboveLimit(251));
  EXPECT_FALSE(AboveLimit(0));
  EXPECT_FALSE(AboveLimit(-1000));
  EXPECT_TRUE(AboveLimit(kI64Max));
}

TEST(Scaled, ZeroMeansNoMultiplierAndProductsSaturate) {
  struct Case {
    int64_t multiplier, caption, expected;
  };
  const Case cases[] = {
      {0, 20, 20},
      {1, 6, 6},
      {7, 6, 42},
      {250, 20, 5000},
      {250, 100, 25000},
      {-5, 6, -30},
      {2147483648, 2, 4294967296},  // no 32-bit wrap to 0
      {kI64Max, 100, kI64Max},
      {-kI64Max, 6, kI64Min},
      {kI64Min, -1, kI64Max},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scaled(c.multiplier, c.caption), c.expected) << c.multiplier << " x " << c.caption;
  }
}

TEST(DieSides, NeverZeroAndAlwaysInThirtyTwoBits) {
  struct Case {
    int64_t size;
    int sides;
  };
  const Case cases[] = {
      {6, 6},
      {25000, 25000},
      {-6, -6},
      {0, 1},
      {int64_t{1} << 40, kI32Max},
      {-(int64_t{1} << 40), -kI32Max},
      {kI64Min, -kI32Max},
  };
  for (const Case& c : cases) EXPECT_EQ(DieSides(c.size), c.sides) << c.size;
}

TEST(DieSides, ClampedSizesRollTheFacesOfTheTrueSize) {
  // The generator gives 0..32767, so any size of 32768 or more rolls 1 + the generator value,
  // just as the clamped size does; a negative size rolls 1..|size|.
  dice::srand(12345);
  for (int i = 0; i < 1000; ++i) {
    const uint32_t state = dice::GeneratorState();
    const int expected = dice::rand() + 1;
    dice::srand(state);
    EXPECT_EQ(dice::RollDie(DieSides(int64_t{1} << 40)), expected);
  }
  for (int i = 0; i < 1000; ++i) {
    const int v = dice::RollDie(DieSides(-6));
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
  }
}

}  // namespace
}  // namespace panel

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
constexpr int kI32Min = std::numeric_limits<int32_t>::min();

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

TEST(MultiplierValue, LimitIsInclusiveAndBeyond32BitsIsAbove) {
  struct Case {
    int64_t multiplier;
    bool above;
    int64_t limited;
  };
  const Case cases[] = {
      {250, false, 250},     {251, true, 250},          {0, false, 0},
      {-1000, false, -1000}, {kI32Min, false, kI32Min}, {int64_t{kI32Min} - 1, true, 250},
      {kI64Min, true, 250},  {kI64Max, true, 250},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AboveLimit(c.multiplier), c.above) << c.multiplier;
    EXPECT_EQ(LimitedMultiplier(c.multiplier), c.limited) << c.multiplier;
  }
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

// One rule for both: 0 or less means no dice, and a one-sided die.
TEST(DiceCountAndDieSides, ZeroOrLessAndBeyond32Bits) {
  struct Case {
    int64_t value;
    int64_t count;
    int sides;
  };
  const Case cases[] = {
      {6, 6, 6},       {25000, 25000, 25000},
      {1, 1, 1},       {0, 0, 1},
      {-6, 0, 1},      {kI32Min, 0, 1},
      {kI64Min, 0, 1}, {int64_t{1} << 40, int64_t{1} << 40, kI32Max},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiceCount(c.value), c.count) << c.value;
    EXPECT_EQ(DieSides(c.value), c.sides) << c.value;
  }
}

TEST(DieSides, ClampedSizesRollTheFacesOfTheTrueSize) {
  // The generator gives 0..32767, so any size of 32768 or more rolls 1 + the generator value,
  // just as the clamped size does; a size of 0 or less rolls 1 and moves the generator on.
  dice::srand(12345);
  for (int i = 0; i < 1000; ++i) {
    const uint32_t state = dice::GeneratorState();
    const int expected = dice::rand() + 1;
    dice::srand(state);
    EXPECT_EQ(dice::RollDie(DieSides(int64_t{1} << 40)), expected);
  }
  for (int i = 0; i < 1000; ++i) {
    const uint32_t state = dice::GeneratorState();
    EXPECT_EQ(dice::RollDie(DieSides(-6)), 1);
    EXPECT_NE(dice::GeneratorState(), state);
  }
}

}  // namespace
}  // namespace panel

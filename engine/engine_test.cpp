#include "engine/engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A scripted clock: each reading returns the next value of `g_clock_script` (the last repeats).
std::vector<int32_t> g_clock_script;
size_t g_clock_reads = 0;
int32_t ScriptedClock() {
  const size_t i =
      g_clock_reads < g_clock_script.size() ? g_clock_reads : g_clock_script.size() - 1;
  ++g_clock_reads;
  return g_clock_script[i];
}
uint16_t g_millis = 0;
int64_t g_seconds = 0;
uint16_t FixedMillis() {
  return g_millis;
}
int64_t FixedSeconds() {
  return g_seconds;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = dice::SetTimeSources({ScriptedClock, FixedMillis, FixedSeconds});
    // This clock stands still, so a test that waits a tick must first set a script that moves on,
    // or the wait would not end.
    g_clock_script = {0};
    g_clock_reads = 0;
    dice::srand(1);
  }
  void TearDown() override { dice::SetTimeSources(saved_); }
  dice::TimeSources saved_{};
};

TEST_F(EngineTest, ReferenceValues) {
  EXPECT_EQ(dice::rand(), 41);  // unseeded state 1
  dice::srand(0);
  EXPECT_EQ(dice::rand(), 38);
  dice::srand(0);
  EXPECT_EQ(dice::GeneratorState(), 0u);
  dice::rand();
  EXPECT_EQ(dice::GeneratorState(), 0x269EC3u);
}

TEST_F(EngineTest, FirstFiveSixSidedDiceFromTheUnseededState) {
  std::vector<int> got;
  for (int i = 0; i < 5; ++i) got.push_back(dice::RollDie(6));
  EXPECT_EQ(got, (std::vector<int>{6, 6, 5, 5, 6}));
}

TEST_F(EngineTest, StateWrapsModulo32BitsAndBit31NeverReachesAResult) {
  // This state is -1 modulo 2^32, so the next is 2531011 - 214013 = 2316998 and the result is 35.
  dice::srand(0xFFFFFFFFu);
  const int v = dice::rand();
  EXPECT_EQ(dice::GeneratorState(), 0xFFFFFFFFu * 0x343FDu + 0x269EC3u);
  EXPECT_EQ(v, static_cast<int>((dice::GeneratorState() >> 16) & 0x7FFF));
  for (int i = 0; i < 100000; ++i) {
    const int r = dice::rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

// Results stop at 32767, so a die with more sides never shows above 32768. For -6 the remainder
// takes the sign of the value drawn, which is not negative, and the faces are 1 to 6.
TEST_F(EngineTest, RollDieRangesAndEdgeSides) {
  struct Case {
    int sides;
    int lo, hi;
  } cases[] = {{1, 1, 1},
               {2, 1, 2},
               {6, 1, 6},
               {10000, 1, 10000},
               {40000, 1, 32768},
               {-6, 1, 6},
               {0, 1, 1},
               {INT32_MIN, 1, 32768},
               {INT32_MAX, 1, 32768}};
  for (const Case& c : cases) {
    dice::srand(12345);
    for (int i = 0; i < 5000; ++i) {
      const uint32_t before = dice::GeneratorState();
      const int r = dice::RollDie(c.sides);
      ASSERT_GE(r, c.lo) << c.sides;
      ASSERT_LE(r, c.hi) << c.sides;
      // A step cannot leave the state as it was: that needs state * 214012 + 2531011 to be 0
      // modulo 2^32, but the sum is odd.
      ASSERT_NE(before, dice::GeneratorState()) << "every die draws one value";
    }
  }
}

// How often each face comes up when the generator draws each of its 32768 values once, as the
// guides tell it: a size that does not divide 32768 favours its low faces. Each value v is
// drawn from the state that steps to v << 16.
TEST_F(EngineTest, EachValueOnceFavoursTheLowFacesOfASizeThatDoesNotDivide32768) {
  uint32_t inverse = 0x343FDu;  // of the multiplier, modulo 2^32: five Newton steps
  for (int i = 0; i < 5; ++i) inverse *= 2u - 0x343FDu * inverse;
  const struct {
    int sides;
    int low_faces;    // faces 1 to low_faces come up
    int low_count;    // this often
    int other_count;  // and the other faces this often
  } cases[] = {{6, 2, 5462, 5461}, {10000, 2768, 4, 3}, {25000, 7768, 2, 1}, {8, 8, 4096, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sides);
    std::vector<int> count(static_cast<size_t>(c.sides) + 1);
    for (uint32_t v = 0; v < 32768; ++v) {
      dice::srand(((v << 16) - 0x269EC3u) * inverse);
      ++count[static_cast<size_t>(dice::RollDie(c.sides))];
    }
    EXPECT_EQ(count[0], 0);
    for (int face = 1; face <= c.sides; ++face)
      ASSERT_EQ(count[static_cast<size_t>(face)], face <= c.low_faces ? c.low_count : c.other_count)
          << "face " << face;
  }
}

// The faces that seed 777 gives, worked out apart from the engine with the generator's
// formula (state * 214013 + 2531011, bits 16 to 30, then the remainder by the sides, plus 1).
TEST_F(EngineTest, Seed777RollsTheseFaces) {
  // The 32768 row shows the generator's results plus one, and the other rows follow from it: the
  // first result is 2575, which gives 2 for 3 sides and 76 for 100.
  const struct {
    int sides;
    std::vector<int> faces;
  } cases[] = {
      {3, {2, 2, 1, 2, 3, 2, 1, 3}},
      {7, {7, 4, 4, 4, 7, 1, 5, 5}},
      {100, {76, 92, 68, 72, 88, 43, 9, 86}},
      {32768, {2576, 3392, 8068, 21872, 27888, 15443, 1909, 18786}},
  };
  for (const auto& c : cases) {
    dice::srand(777);
    std::vector<int> got;
    for (size_t i = 0; i < c.faces.size(); ++i) got.push_back(dice::RollDie(c.sides));
    EXPECT_EQ(got, c.faces) << c.sides << " sides";
  }
}

TEST_F(EngineTest, SrandOneGivesTheUnseededSequence) {
  std::vector<int> a, b;
  for (int i = 0; i < 10; ++i) a.push_back(dice::rand());
  dice::srand(1);
  for (int i = 0; i < 10; ++i) b.push_back(dice::rand());
  EXPECT_EQ(a, b);
}

TEST_F(EngineTest, WaitTicksReadsUntilTheClockMovesOn) {
  // The first reading sets the target of 101, and the loop reads three times until it gets there.
  // The read count must go back to 0 with each new script, or reading would start past its
  // beginning.
  g_clock_script = {100, 100, 100, 101};
  dice::WaitTicks(1);
  EXPECT_EQ(g_clock_reads, 4u);

  g_clock_script = {100, 100};
  g_clock_reads = 0;
  dice::WaitTicks(0);
  EXPECT_EQ(g_clock_reads, 2u);

  g_clock_script = {100, 96};
  g_clock_reads = 0;
  dice::WaitTicks(-5);
  EXPECT_EQ(g_clock_reads, 2u);

  // The target wraps past the 32-bit limit and the signed comparison ends the wait at once.
  g_clock_script = {INT32_MAX, INT32_MAX};
  g_clock_reads = 0;
  dice::WaitTicks(1);
  EXPECT_EQ(g_clock_reads, 2u);
}

TEST_F(EngineTest, MakeSeedIsMillisecondsSince1970PlusOneCutTo32Bits) {
  g_clock_script = {7, 8};
  g_seconds = 1798000000;  // a December 2026 calendar time
  g_millis = 999;
  const uint64_t exact = 1798000000ull * 1000 + 999 + 1;
  // The sum is 2703671272 after the cut, above INT32_MAX, so MakeSeed returns it as a negative
  // number; both sides are compared as unsigned.
  EXPECT_EQ(static_cast<uint32_t>(dice::MakeSeed()), static_cast<uint32_t>(exact));
  EXPECT_EQ(g_clock_reads, 2u) << "one tick waited";

  g_clock_script = {20, 21};
  g_clock_reads = 0;
  g_seconds = 0;
  g_millis = 0;
  EXPECT_EQ(dice::MakeSeed(), 1);
}

TEST(EngineClock, RealClockCountsMillisecondsFromStart) {
  const int32_t a = dice::clock();
  EXPECT_GE(a, 0);
  dice::WaitTicks(2);
  EXPECT_GE(dice::clock() - a, 2);
}

}  // namespace

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/core/UnitDraw.h"

namespace {

using Engine = std::minstd_rand;

/// Gives one chosen value of the engine's range, so that its edges can be drawn on purpose.
struct Fixed {
  using result_type = Engine::result_type;
  static constexpr result_type min() { return Engine::min(); }
  static constexpr result_type max() { return Engine::max(); }
  result_type operator()() const { return value; }
  result_type value;
};

/// An engine whose next draw is `value`: its state is that value divided by the multiplier, modulo.
Engine Drawing(Engine::result_type value) {
  std::uint64_t inverse = 1, base = Engine::multiplier, power = Engine::modulus - 2;
  for (; power > 0; power /= 2, base = base * base % Engine::modulus) {
    if (power % 2) inverse = inverse * base % Engine::modulus;
  }
  return Engine(value * inverse % Engine::modulus);
}

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace

TEST(UnitDrawTest, DrawsWhatTheLibraryDrawsToTheBit) {
  Engine ours(11), theirs(11);
  std::uniform_real_distribution<float> library;
  for (int i = 0; i < 1'000'000; ++i) {
    const float expected = library(theirs);
    ASSERT_EQ(Bits(UnitDraw(ours)), Bits(expected)) << "draw " << i;
  }
  EXPECT_EQ(ours, theirs);

  // The edges: the smallest, where a float's digits run out, and the top, where the share rounds to 1 and
  // the library steps back below it.
  for (const Engine::result_type value :
       {1ul, 2ul, 3ul, (1ul << 24) + 1, (1ul << 24) + 2, (1ul << 25) + 3, 2147483519ul, 2147483520ul,
        2147483521ul, 2147483584ul, 2147483585ul, 2147483645ul, Engine::max()}) {
    SCOPED_TRACE(value);
    Fixed fixed{value};
    Engine engine = Drawing(value);
    ASSERT_EQ(Drawing(value)(), value);
    EXPECT_EQ(Bits(UnitDraw(engine)),
              Bits(std::generate_canonical<float, std::numeric_limits<float>::digits>(fixed)));
  }
}

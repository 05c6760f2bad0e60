// The board's bump allocator and delay.
#include "OrvaneTest.h"

#include "44b.h"
#include "44blib.h"
#include "Chip.h"

TEST(BoardAllocator, RoundsToWordsAndWindsBackWithFree) {
  U8 *a = (U8 *)Board_malloc(1);
  U8 *b = (U8 *)Board_malloc(1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(b - a, 4);
  EXPECT_EQ(BUS_ADDR(a) & 3, 0u);
  // Freeing a winds the allocator back to a's address, which releases b as well, so the 8-byte
  // request gets a again.
  Board_free(a);
  EXPECT_EQ(Board_malloc(8), a);
  Board_free(a);
}

TEST(BoardAllocator, RequestsBeyondTheAreaFailWithoutEffect) {
  U8 *a = (U8 *)Board_malloc(4);
  ASSERT_NE(a, nullptr);
  // Bytes left once a's own word is taken.
  const U32 Free = HEAPEND - BUS_ADDR(a) - 4;
  EXPECT_EQ(Board_malloc(Free + 1), nullptr);
  EXPECT_EQ(Board_malloc(0xFFFFFFFFu), nullptr);   // rounding would wrap around
  // The smallest size whose rounding wraps: adding 3 gives 0 in 32 bits, which would pass as a
  // request that fits.
  EXPECT_EQ(Board_malloc(0xFFFFFFFDu), nullptr);
  U8 *b = (U8 *)Board_malloc(4);
  EXPECT_EQ(b, a + 4);                              // the failures changed nothing
  U8 *Last = (U8 *)Board_malloc(Free - 4);          // exactly up to HEAPEND
  ASSERT_NE(Last, nullptr);
  EXPECT_EQ(BUS_ADDR(Last) + Free - 4, (U32)HEAPEND);
  // Releases b and Last too, as both lie above a.
  Board_free(a);
}

TEST(BoardAllocator, FreeIgnoresForeignPointers) {
  U8 *a = (U8 *)Board_malloc(4);
  int OnTheStack = 0;
  Board_free(nullptr);
  Board_free(&OnTheStack);
  // Accepting this address would move the next allocation up, away from a + 4.
  Board_free(a + 400);   // not handed out yet
  EXPECT_EQ(Board_malloc(4), a + 4);
  Board_free(a);
}

TEST(BoardDelay, EachUnitIs4000CpuCycles) {
  sim::Chip &Chip = sim::Chip::get();
  const uint64_t t0 = Chip.nowNs();
  Delay(0);
  Delay(-5);
  EXPECT_EQ(Chip.nowNs(), t0);
  Delay(10);
  // Multiplying before dividing avoids truncation; the product, 4e13, needs the 64-bit constant.
  EXPECT_EQ(Chip.nowNs() - t0, 10u * DELAY_CYCLES_PER_UNIT * 1000000000ull / sim::kResetCpuHz);   // 1 ms at 40 MHz
}

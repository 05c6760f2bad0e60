// The handle heap: first allocation and rounding, refusals that leave the table untouched, reuse,
// compaction that keeps every block's data, the handle limit, and a seeded random sequence
// checked against a model after every step.
#include "OrvaneTest.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Blocks come in units of 4 bytes on the target and 8 on a 64-bit host, where records in the heap
// hold pointers; the anchor takes the first unit.
constexpr int kUnit = 1 << GUI_BLOCK_ALIGN;
constexpr int kRealBytes = GUI_ALLOC_SIZE - kUnit;
// The largest block of an empty heap: 12,496 bytes on the target; on the host the last 4 of
// the 12,500 bytes make no unit of 8.
constexpr int kMaxBlock = kRealBytes & ~(kUnit - 1);
constexpr int kHandles = GUI_MAXBLOCKS - 1;

// Under AddressSanitizer the heap poisons the bytes no block owns; the fixture copies the whole
// heap, gaps included, so it lifts that first.
void unpoisonHeap() {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(&GUI_Heap, sizeof GUI_Heap);
#endif
}

int offsetOf(GUI_HMEM h) { return (int)((U8 *)GUI_ALLOC_h2p(h) - GUI_Heap.abHeap); }

// Each test gets an empty heap; the heap of the rest of the suite (desktop window included) is
// put back afterwards, byte for byte.
class HeapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GUI_ALLOC_GetNumFreeBytes();   // make sure the saved heap is an initialised one
    unpoisonHeap();
    savedHeap = GUI_Heap;
    memcpy(savedTable, aBlock, sizeof aBlock);
    savedInfo = GUI_ALLOC;
    memset(aBlock, 0, sizeof aBlock);
    GUI_ALLOC_Init();
  }
  void TearDown() override {
    unpoisonHeap();
    GUI_Heap = savedHeap;
    memcpy(aBlock, savedTable, sizeof aBlock);
    GUI_ALLOC = savedInfo;
  }

  // The chain from the anchor, checked for order, overlap and back links.
  std::vector<int> chain() {
    std::vector<int> v;
    int prev = 0;
    for (int i = aBlock[0].Next; i; prev = i, i = aBlock[i].Next) {
      EXPECT_EQ(aBlock[i].Prev, prev) << "handle " << i;
      EXPECT_GE(aBlock[i].Off, aBlock[prev].Off + aBlock[prev].Size) << "handle " << i;
      EXPECT_EQ(aBlock[i].Off % kUnit, 0);
      EXPECT_LE(aBlock[i].Off + aBlock[i].Size, GUI_ALLOC_SIZE);
      v.push_back(i);
      if (v.size() > (size_t)kHandles) {
        ADD_FAILURE() << "chain does not end";
        break;
      }
    }
    return v;
  }

  // Address of the first gap that takes size bytes (first fit), or -1.
  int firstFit(int size) {
    for (int i = 0;; i = aBlock[i].Next) {
      int end = aBlock[i].Off + aBlock[i].Size;
      int next = aBlock[i].Next ? aBlock[aBlock[i].Next].Off : GUI_ALLOC_SIZE;
      if (next - end >= size) return end;
      if (!aBlock[i].Next) return -1;
    }
  }

  GUI_HEAP savedHeap;
  tBlock savedTable[GUI_MAXBLOCKS];
  GUI_ALLOC_INFO savedInfo;
};

void fill(GUI_HMEM h, int size, U8 seed) {
  U8 *p = (U8 *)GUI_ALLOC_h2p(h);
  for (int i = 0; i < size; i++) p[i] = (U8)(seed + i * 7);
}

bool holds(GUI_HMEM h, int size, U8 seed) {
  const U8 *p = (const U8 *)GUI_ALLOC_h2p(h);
  for (int i = 0; i < size; i++) {
    if (p[i] != (U8)(seed + i * 7)) return false;
  }
  return true;
}

}  // namespace

TEST_F(HeapTest, FirstAllocationRoundsUpAndStartsAfterTheAnchor) {
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), GUI_ALLOC_SIZE);
  EXPECT_EQ(GUI_ALLOC_GetMaxSize(), kMaxBlock);
  struct Case { int request, units; };
  // A request of 0 bytes gets the smallest block, so it still yields a handle to free.
  const Case cases[] = {{0, 1},         {1, 1},         {2, 1},
                        {3, 1},         {4, 1},         {kUnit, 1},
                        {kUnit + 1, 2}, {2 * kUnit + 1, 3}, {kMaxBlock, kMaxBlock / kUnit}};
  for (const Case &c : cases) {
    const int rounded = c.units * kUnit;
    GUI_HMEM h = GUI_ALLOC_Alloc(c.request);
    ASSERT_EQ(h, 1) << c.request;
    EXPECT_EQ(offsetOf(h), kUnit);
    EXPECT_EQ(aBlock[h].Size, rounded);
    EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), GUI_ALLOC_SIZE - rounded);
    EXPECT_EQ(GUI_GetUsedMem(), rounded);
    EXPECT_EQ(GUI_ALLOC_GetMaxSize(), kMaxBlock - rounded);
    GUI_ALLOC_Free(h);
    EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), GUI_ALLOC_SIZE);
  }
}

// Refused requests fail at once and leave the table and the statistics as they were.
// The reported size is always allocatable in one block: on an empty heap, after the tail has
// been cut to every length, and where the largest gap lies between blocks.
TEST_F(HeapTest, LargestFreeSizeIsAllocatableInOneBlock) {
  for (int first = 0; first <= 3 * kUnit; first++) {
    GUI_HMEM h = first ? GUI_ALLOC_Alloc(first) : 0;
    const int Max = GUI_ALLOC_GetMaxSize();
    GUI_HMEM big = GUI_ALLOC_Alloc(Max);
    ASSERT_NE(big, 0) << "after a first block of " << first;
    EXPECT_EQ(aBlock[big].Size, Max);
    EXPECT_EQ(GUI_ALLOC_GetMaxSize(), 0);
    GUI_ALLOC_Free(big);
    GUI_ALLOC_Free(h);
  }
  GUI_HMEM a = GUI_ALLOC_Alloc(5000), b = GUI_ALLOC_Alloc(100);
  GUI_HMEM tail = GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize());
  GUI_ALLOC_Free(a);
  EXPECT_EQ(GUI_ALLOC_GetMaxSize(), aBlock[b].Off - kUnit);
  EXPECT_NE(GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize()), 0);
  (void)tail;
}

TEST_F(HeapTest, RefusedRequestsChangeNothing) {
  GUI_HMEM a = GUI_ALLOC_Alloc(96);
  GUI_HMEM b = GUI_ALLOC_Alloc(96);
  GUI_ALLOC_Free(a);   // leaves a gap compaction would close
  tBlock table[GUI_MAXBLOCKS];
  memcpy(table, aBlock, sizeof table);
  GUI_ALLOC_INFO info = GUI_ALLOC;
  const int requests[] = {-1, -4, INT_MIN, INT_MAX, INT_MAX - 2, GUI_ALLOC_SIZE + 1,
                          GUI_ALLOC_GetNumFreeBytes() + 1};
  for (int r : requests) {
    EXPECT_EQ(GUI_ALLOC_Alloc(r), 0) << r;
    EXPECT_EQ(memcmp(table, aBlock, sizeof table), 0) << r;
    EXPECT_EQ(memcmp(&info, &GUI_ALLOC, sizeof info), 0) << r;
  }
  EXPECT_EQ(offsetOf(b), kUnit + 96);
}

TEST_F(HeapTest, FreedSpaceAndHandleAreReusedLowestFirst) {
  GUI_HMEM a = GUI_ALLOC_Alloc(20), b = GUI_ALLOC_Alloc(40), c = GUI_ALLOC_Alloc(20);
  int offB = offsetOf(b);
  GUI_ALLOC_Free(b);
  GUI_HMEM d = GUI_ALLOC_Alloc(36);
  EXPECT_EQ(d, b);
  EXPECT_EQ(offsetOf(d), offB);
  EXPECT_EQ(chain(), (std::vector<int>{a, d, c}));
}

// Handles outside the table, 0 and already freed handles are ignored by free and h2p.
TEST_F(HeapTest, BadAndRepeatedHandlesAreIgnored) {
  GUI_HMEM a = GUI_ALLOC_Alloc(8);
  GUI_ALLOC_Free(a);
  GUI_HMEM keep = GUI_ALLOC_Alloc(8);
  tBlock table[GUI_MAXBLOCKS];
  memcpy(table, aBlock, sizeof table);
  GUI_ALLOC_INFO info = GUI_ALLOC;
  const GUI_HMEM bad[] = {0, -1, -32768, GUI_MAXBLOCKS, 32767};
  for (GUI_HMEM h : bad) {
    EXPECT_EQ(GUI_ALLOC_h2p(h), nullptr) << h;
    GUI_ALLOC_Free(h);
    GUI_HMEM v = h;
    GUI_ALLOC_FreePtr(&v);
    EXPECT_EQ(v, 0);
  }
  GUI_HMEM freed = 2;   // never allocated
  GUI_ALLOC_Free(freed);
  EXPECT_EQ(memcmp(table, aBlock, sizeof table), 0);
  EXPECT_EQ(memcmp(&info, &GUI_ALLOC, sizeof info), 0);
  GUI_HMEM v = keep;
  GUI_ALLOC_FreePtr(&v);
  EXPECT_EQ(v, 0);
  GUI_ALLOC_Free(keep);   // second time: nothing
  EXPECT_EQ(GUI_ALLOC.NumUsedBlocks, 0);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), GUI_ALLOC_SIZE);
}

TEST_F(HeapTest, TheHandleLimitHoldsWhileBytesAreFree) {
  EXPECT_EQ(kHandles, 391);   // one handle per 32 bytes of the heap, plus one
  std::vector<GUI_HMEM> v;
  for (int i = 0; i < kHandles; i++) {
    GUI_HMEM h = GUI_ALLOC_Alloc(4);
    ASSERT_EQ(h, i + 1);
    v.push_back(h);
  }
  int freeBytes = GUI_ALLOC_GetNumFreeBytes();
  EXPECT_GT(freeBytes, kUnit);
  EXPECT_EQ(GUI_ALLOC_Alloc(4), 0);
  EXPECT_EQ(GUI_ALLOC_GetNumFreeBytes(), freeBytes);
  EXPECT_EQ(GUI_ALLOC.NumFreeBlocksMin, 0);
  GUI_ALLOC_Free(v[100]);
  EXPECT_EQ(GUI_ALLOC_Alloc(4), v[100]);
}

// Gaps none of which is large enough, together large enough: blocks above them slide down with
// their data, in order and under their handles.
TEST_F(HeapTest, CompactionJoinsScatteredGapsAndKeepsData) {
  std::vector<GUI_HMEM> v;
  for (int i = 0; i < 40; i++) {
    v.push_back(GUI_ALLOC_Alloc(300));
    fill(v.back(), 300, (U8)i);
  }
  ASSERT_EQ(GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize() + 4), 0);   // tail too small, heap unchanged
  for (int i = 0; i < 40; i += 3) GUI_ALLOC_Free(v[i]);
  int maxGap = GUI_ALLOC_GetMaxSize();
  int request = maxGap + 300;
  ASSERT_LE(request + 4, GUI_ALLOC_GetNumFreeBytes());
  std::vector<int> before = chain();
  GUI_HMEM n = GUI_ALLOC_Alloc(request);
  ASSERT_NE(n, 0);
  for (int i = 0; i < 40; i++) {
    if (i % 3) {
      EXPECT_TRUE(holds(v[i], 300, (U8)i)) << i;
    }
  }
  std::vector<int> after = chain();
  after.erase(std::find(after.begin(), after.end(), n));
  EXPECT_EQ(after, before);   // order kept
  const U8 *p = (const U8 *)GUI_ALLOC_h2p(n);
  EXPECT_TRUE(std::all_of(p, p + request, [](U8 b) { return b == 0; }));
}

#if defined(__SANITIZE_ADDRESS__)
// Bytes no block owns are poisoned, so a read of a freed object is reported: after a free, after
// a compaction that slid blocks down over the gaps, and not in any live block.
TEST_F(HeapTest, BytesOutsideLiveBlocksArePoisoned) {
  auto poisoned = [](GUI_HMEM h, int n) { return __asan_region_is_poisoned(GUI_ALLOC_h2p(h), (size_t)n) != nullptr; };
  std::vector<GUI_HMEM> v;
  for (int i = 0; i < 30; i++) v.push_back(GUI_ALLOC_Alloc(320));
  for (GUI_HMEM h : v) EXPECT_FALSE(poisoned(h, 320));
  const U8 *pFreed = (const U8 *)GUI_ALLOC_h2p(v[1]);
  GUI_ALLOC_Free(v[1]);
  EXPECT_TRUE(__asan_address_is_poisoned(pFreed));
  EXPECT_TRUE(__asan_address_is_poisoned(pFreed + 319));
  for (int i = 0; i < 30; i += 2) GUI_ALLOC_Free(v[i]);
  GUI_HMEM n = GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize() + 320);   // forces a compaction
  ASSERT_NE(n, 0);
  for (int i = 3; i < 30; i += 2) EXPECT_FALSE(poisoned(v[i], 320)) << i;
  EXPECT_FALSE(poisoned(n, 16));
  EXPECT_TRUE(__asan_address_is_poisoned(&GUI_Heap.abHeap[GUI_ALLOC_SIZE - 16]));   // the free tail
}
#endif

// Compaction stops looking once a gap in the middle has grown large enough: the new block goes
// there, and the blocks above it stay where they are.
TEST_F(HeapTest, CompactionUsesAMiddleGapThatBecomesLargeEnough) {
  GUI_HMEM a = GUI_ALLOC_Alloc(16), g1 = GUI_ALLOC_Alloc(16), b = GUI_ALLOC_Alloc(16);
  GUI_HMEM g2 = GUI_ALLOC_Alloc(16), c = GUI_ALLOC_Alloc(16), g3 = GUI_ALLOC_Alloc(16);
  GUI_HMEM d = GUI_ALLOC_Alloc(16);
  GUI_HMEM rest = GUI_ALLOC_Alloc(GUI_ALLOC_GetMaxSize());
  ASSERT_NE(rest, 0);
  fill(b, 16, 1);
  fill(c, 16, 2);
  fill(d, 16, 3);
  GUI_ALLOC_Free(g1);
  GUI_ALLOC_Free(g2);
  GUI_ALLOC_Free(g3);
  int offA = offsetOf(a), offD = offsetOf(d);
  GUI_HMEM n = GUI_ALLOC_Alloc(32);   // gaps of 16 each; b slides down, then b..c is 32
  ASSERT_NE(n, 0);
  EXPECT_EQ(offsetOf(b), offA + 16);
  EXPECT_EQ(offsetOf(n), offA + 32);
  EXPECT_EQ(offsetOf(c), offA + 64);
  EXPECT_EQ(offsetOf(d), offA + 80);   // the gap below d is closed too
  EXPECT_NE(offsetOf(d), offD);
  EXPECT_TRUE(holds(b, 16, 1) && holds(c, 16, 2) && holds(d, 16, 3));
  EXPECT_EQ(chain(), (std::vector<int>{a, b, n, c, d, rest}));
}

// A seeded mix of allocations (some too large, some of 0 bytes) and frees (some of stale or
// foreign handles). After every step the table must match the model: the live handles with
// their sizes and data, first fit when a gap exists, and the statistics.
TEST_F(HeapTest, RandomSequenceMatchesTheModel) {
  std::mt19937 rng(20261231);
  struct Block { int size; U8 seed; };
  std::map<GUI_HMEM, Block> live;
  int usedBytes = 0;
  int compactions = 0, refusals = 0;
  for (int step = 0; step < 4000; step++) {
    int op = (int)(rng() % 10);
    if (op < 6) {
      int request = (int)(rng() % 700);
      if (op == 5) request = (int)(rng() % 4);
      int rounded = request == 0 ? kUnit : (request + kUnit - 1) & ~(kUnit - 1);
      int expectAt = firstFit(rounded);
      std::vector<int> before = chain();
      std::map<int, int> offs;
      for (int i : before) offs[i] = aBlock[i].Off;
      GUI_HMEM h = GUI_ALLOC_Alloc(request);
      bool fits = (int)live.size() < kHandles && rounded <= kRealBytes - usedBytes;
      ASSERT_EQ(h != 0, fits) << "step " << step;
      compactions += h && expectAt < 0;
      refusals += !h;
      if (h) {
        ASSERT_EQ(live.count(h), 0u);
        if (expectAt >= 0) {
          EXPECT_EQ(offsetOf(h), expectAt) << "step " << step;
          for (int i : before) EXPECT_EQ(aBlock[i].Off, offs[i]) << "moved without need";
        }
        U8 seed = (U8)rng();
        fill(h, rounded, seed);
        live[h] = {rounded, seed};
        usedBytes += rounded;
      }
    } else if (op < 9 && !live.empty()) {
      auto it = live.begin();
      std::advance(it, rng() % live.size());
      usedBytes -= it->second.size;
      GUI_HMEM h = it->first;
      live.erase(it);
      if (rng() % 2) {
        GUI_ALLOC_Free(h);
      } else {
        GUI_ALLOC_FreePtr(&h);
        ASSERT_EQ(h, 0);
      }
    } else {
      GUI_HMEM h = (GUI_HMEM)(rng() % (GUI_MAXBLOCKS + 20)) - 10;
      if (!live.count(h)) GUI_ALLOC_Free(h);   // not in use: must change nothing
    }
    std::vector<int> c = chain();
    ASSERT_EQ(c.size(), live.size()) << "step " << step;
    int maxGap = 0;
    int end = kUnit;
    for (int i : c) {
      ASSERT_EQ(live.count((GUI_HMEM)i), 1u) << "step " << step;
      EXPECT_EQ(aBlock[i].Size, live[(GUI_HMEM)i].size);
      maxGap = std::max(maxGap, aBlock[i].Off - end);
      end = aBlock[i].Off + aBlock[i].Size;
    }
    maxGap = std::max(maxGap, (GUI_ALLOC_SIZE - end) & ~(kUnit - 1));   // whole units only
    for (auto &[h, b] : live) ASSERT_TRUE(holds(h, b.size, b.seed)) << "step " << step;
    ASSERT_EQ(GUI_GetUsedMem(), usedBytes);
    ASSERT_EQ(GUI_ALLOC_GetNumFreeBytes(), GUI_ALLOC_SIZE - usedBytes);
    ASSERT_EQ(GUI_ALLOC.NumUsedBytes, usedBytes);
    ASSERT_EQ(GUI_ALLOC.NumUsedBlocks, (int)live.size());
    ASSERT_EQ(GUI_ALLOC.NumFreeBlocks, kHandles - (int)live.size());
    ASSERT_LE(GUI_ALLOC.NumFreeBytesMin, GUI_ALLOC.NumFreeBytes);
    ASSERT_EQ(GUI_ALLOC_GetMaxSize(), maxGap);
  }
  EXPECT_GT(compactions, 20);   // the sequence reaches the paths it is meant to check
  EXPECT_GT(refusals, 20);
}

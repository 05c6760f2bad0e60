// A test helper that makes one chosen heap allocation fail, and a sweep that runs a creation
// once for every allocation it makes, with that allocation failing. The program is linked with
// --wrap=GUI_ALLOC_Alloc (tests/CMakeLists.txt), so every allocation of the library passes
// through the counter; the library itself has no hook for it.
#pragma once

#include "OrvaneTest.h"

#include <ostream>
#include <string>

namespace exhaustion {

// While armed, the FailAt-th allocation from now (1 = the next) returns 0 without touching
// the heap, as an allocation does when nothing fits; every other one goes to the heap.
struct AllocFailure {
  static inline int FailAt = 0;   // 0: none fails
  static inline int Calls = 0;    // allocations since arming
  explicit AllocFailure(int n) {
    FailAt = n;
    Calls = 0;
  }
  ~AllocFailure() { FailAt = 0; }
};

// What a creation leaves in the heap: blocks, bytes in them, and the free-byte counter.
struct HeapState {
  int Blocks, UsedBytes, FreeBytes;
  static HeapState now() { return {(int)GUI_ALLOC.NumUsedBlocks, GUI_GetUsedMem(), GUI_ALLOC_GetNumFreeBytes()}; }
  bool operator==(const HeapState &o) const {
    return Blocks == o.Blocks && UsedBytes == o.UsedBytes && FreeBytes == o.FreeBytes;
  }
};

inline std::ostream &operator<<(std::ostream &os, const HeapState &s) {
  return os << s.Blocks << " blocks, " << s.UsedBytes << " bytes used, " << s.FreeBytes << " free";
}

// One create function: Create returns a handle (0 for failure), Check adds a failure unless
// the object does its work, Delete frees it and everything it made.
struct Creation {
  const char *Name;
  GUI_HMEM (*Create)();
  void (*Check)(GUI_HMEM h);
  void (*Delete)(GUI_HMEM h);
};

// For n = 1, 2, ... the n-th allocation of the creation fails, until a creation makes fewer
// than n allocations. Each time: handle 0 with the heap as it was, or an object that works;
// after its deletion the heap is as it was. Returns the number of allocations of a creation
// in which none failed.
inline int sweepAllocationFailures(const Creation &c) {
  for (int n = 1;; n++) {
    SCOPED_TRACE(std::string(c.Name) + ", allocation " + std::to_string(n) + " failing");
    const HeapState Baseline = HeapState::now();
    GUI_HMEM h;
    int Calls;
    {
      AllocFailure Failure(n);
      h = c.Create();
      Calls = AllocFailure::Calls;
    }
    if (h) {
      c.Check(h);
      c.Delete(h);
    }
    EXPECT_EQ(HeapState::now(), Baseline);
    if (Calls < n) {
      EXPECT_NE(h, 0) << "no allocation failed, yet the creation did";
      return Calls;
    }
    if (::testing::Test::HasFatalFailure()) return Calls;
  }
}

}  // namespace exhaustion

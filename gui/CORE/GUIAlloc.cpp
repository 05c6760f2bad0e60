// The handle heap: one static byte array, a separate block table and first-fit allocation with
// one-pass compaction. No headers live in the data area, so all GUI_ALLOC_SIZE bytes are payload.
#include "GUI_Protected.h"

#include <string.h>

// Under AddressSanitizer the bytes no block owns are poisoned, so that reading an object after it
// was freed (a widget its parent deleted, say) is reported instead of passing unnoticed.
#if defined(__SANITIZE_ADDRESS__)
#define GUI_ALLOC_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GUI_ALLOC_POISON 1
#endif
#endif
#ifdef GUI_ALLOC_POISON
#include <sanitizer/asan_interface.h>
#endif

extern "C" {

GUI_HEAP GUI_Heap;
tBlock aBlock[GUI_MAXBLOCKS];
GUI_ALLOC_INFO GUI_ALLOC;
static U8 IsInitialized;

}  // extern "C"

namespace {

constexpr int kAlignMask = (1 << GUI_BLOCK_ALIGN) - 1;
constexpr int kAnchorSize = 1 << GUI_BLOCK_ALIGN;   // entry 0 occupies the first bytes, never freed

void _CheckInit() {
  if (!IsInitialized) {
    GUI_ALLOC_Init();
  }
}

bool _IsHandle(GUI_HMEM hMem) { return hMem > 0 && hMem < GUI_MAXBLOCKS; }

int _End(int i) { return aBlock[i].Off + aBlock[i].Size; }

// Bytes between block i and the one after it, or up to the end of the heap for the last block.
int _GapAfter(int i) {
  int Next = aBlock[i].Next;
  return (Next ? aBlock[Next].Off : GUI_ALLOC_SIZE) - _End(i);
}

// Marks bytes of the heap as owned by no block (Poisoned) or by one.
void _SetPoisoned(int Off, int Size, bool Poisoned) {
#ifdef GUI_ALLOC_POISON
  if (Poisoned) {
    ASAN_POISON_MEMORY_REGION(&GUI_Heap.abHeap[Off], (size_t)Size);
  } else {
    ASAN_UNPOISON_MEMORY_REGION(&GUI_Heap.abHeap[Off], (size_t)Size);
  }
#else
  (void)Off, (void)Size, (void)Poisoned;
#endif
}

// Every gap between blocks, and the end of the heap after the last one.
void _PoisonGaps() {
  for (int i = 0; i >= 0; i = aBlock[i].Next ? aBlock[i].Next : -1) {
    _SetPoisoned(_End(i), _GapAfter(i), true);
  }
}

int _FindFreeHandle() {
  for (int i = 1; i < GUI_MAXBLOCKS; i++) {
    if (aBlock[i].Size == 0) {
      return i;
    }
  }
  return 0;
}

// First fit by address: the block whose following gap takes Size bytes, or -1.
int _FindHole(int Size) {
  for (int i = 0;; i = aBlock[i].Next) {
    if (_GapAfter(i) >= Size) {
      return i;
    }
    if (aBlock[i].Next == 0) {
      return -1;
    }
  }
}

// One pass up the chain sliding blocks down over the gaps too small for Size; the first gap
// large enough is left where it is and becomes the insertion point. Handles and order are kept.
int _Compact(int Size) {
  _SetPoisoned(0, GUI_ALLOC_SIZE, false);
  int iInsert = -1;
  int i = 0;
  for (int Next = aBlock[i].Next; Next; i = Next, Next = aBlock[i].Next) {
    int Gap = aBlock[Next].Off - _End(i);
    if (Gap >= Size) {
      if (iInsert < 0) {
        iInsert = i;
      }
    } else if (Gap) {
      memmove(&GUI_Heap.abHeap[_End(i)], &GUI_Heap.abHeap[aBlock[Next].Off], (size_t)aBlock[Next].Size);
      aBlock[Next].Off = (I16)(aBlock[Next].Off - Gap);
    }
  }
  if (iInsert < 0 && GUI_ALLOC_SIZE - _End(i) >= Size) {
    iInsert = i;
  }
  _PoisonGaps();
  return iInsert;
}

}  // namespace

extern "C" {

void GUI_ALLOC_Init(void) {
  GUI_ALLOC.NumFreeBlocks = GUI_MAXBLOCKS - 1;
  GUI_ALLOC.NumFreeBlocksMin = GUI_MAXBLOCKS - 1;
  GUI_ALLOC.NumFreeBytes = GUI_ALLOC_SIZE;
  GUI_ALLOC.NumFreeBytesMin = GUI_ALLOC_SIZE;
  GUI_ALLOC.NumUsedBlocks = 0;
  GUI_ALLOC.NumUsedBytes = 0;
  aBlock[0].Size = kAnchorSize;
  aBlock[0].Off = 0;
  aBlock[0].Next = 0;
  _SetPoisoned(0, GUI_ALLOC_SIZE, false);
  _PoisonGaps();
  IsInitialized = 1;
}

// A request of 0 bytes gets the smallest block: a size-0 entry would read as unused, and a
// caller that asks for nothing still expects a distinct handle it can free. Negative sizes and
// sizes beyond the heap fail before anything is rounded, so the rounding cannot overflow.
GUI_HMEM GUI_ALLOC_Alloc(int size) {
  _CheckInit();
  if (size < 0 || size > GUI_ALLOC_SIZE) {
    return 0;
  }
  if (size == 0) {
    size = 1;
  }
  size = (size + kAlignMask) & ~kAlignMask;
  if (GUI_ALLOC.NumFreeBytes < size) {
    return 0;
  }
  int hNew = _FindFreeHandle();
  if (!hNew) {
    return 0;
  }
  int iInsert = _FindHole(size);
  if (iInsert < 0 && GUI_ALLOC_AUTDEFRAG) {
    iInsert = _Compact(size);
  }
  if (iInsert < 0) {
    return 0;
  }
  tBlock &New = aBlock[hNew];
  tBlock &Ins = aBlock[iInsert];
  New.Size = (I16)size;
  New.Off = (I16)(Ins.Off + Ins.Size);
  New.Next = Ins.Next;
  if (New.Next) {
    aBlock[New.Next].Prev = (U16)hNew;
  }
  New.Prev = (U16)iInsert;
  Ins.Next = (U16)hNew;
  GUI_ALLOC.NumUsedBlocks++;
  if (--GUI_ALLOC.NumFreeBlocks < GUI_ALLOC.NumFreeBlocksMin) {
    GUI_ALLOC.NumFreeBlocksMin = GUI_ALLOC.NumFreeBlocks;
  }
  GUI_ALLOC.NumUsedBytes = (I16)(GUI_ALLOC.NumUsedBytes + size);
  GUI_ALLOC.NumFreeBytes = (I16)(GUI_ALLOC.NumFreeBytes - size);
  if (GUI_ALLOC.NumFreeBytes < GUI_ALLOC.NumFreeBytesMin) {
    GUI_ALLOC.NumFreeBytesMin = GUI_ALLOC.NumFreeBytes;
  }
  _SetPoisoned(New.Off, size, false);
  memset(&GUI_Heap.abHeap[New.Off], 0, (size_t)size);
  return (GUI_HMEM)hNew;
}

// Handles outside the table are treated like 0; freeing never moves a block.
void GUI_ALLOC_Free(GUI_HMEM hMem) {
  if (!_IsHandle(hMem) || aBlock[hMem].Size == 0) {
    return;
  }
  tBlock &b = aBlock[hMem];
  GUI_ALLOC.NumFreeBytes = (I16)(GUI_ALLOC.NumFreeBytes + b.Size);
  GUI_ALLOC.NumUsedBytes = (I16)(GUI_ALLOC.NumUsedBytes - b.Size);
  _SetPoisoned(b.Off, b.Size, true);
  b.Size = 0;
  aBlock[b.Prev].Next = b.Next;
  if (b.Next) {
    aBlock[b.Next].Prev = b.Prev;
  }
  GUI_ALLOC.NumFreeBlocks++;
  GUI_ALLOC.NumUsedBlocks--;
}

void GUI_ALLOC_FreePtr(GUI_HMEM *ph) {
  if (ph) {
    GUI_ALLOC_Free(*ph);
    *ph = 0;
  }
}

void *GUI_ALLOC_h2p(GUI_HMEM hMem) {
  if (!_IsHandle(hMem)) {
    return NULL;
  }
  return &GUI_Heap.abHeap[aBlock[hMem].Off];
}

int GUI_ALLOC_GetNumFreeBytes(void) {
  _CheckInit();
  return GUI_ALLOC.NumFreeBytes;
}

// In whole units: when the heap's size is no multiple of the unit, the tail's last bytes can
// never be part of a block, and a caller must be able to allocate the size reported here.
int GUI_ALLOC_GetMaxSize(void) {
  _CheckInit();
  int Max = 0;
  for (int i = 0; i >= 0; i = aBlock[i].Next ? aBlock[i].Next : -1) {
    int Gap = _GapAfter(i);
    if (Gap > Max) {
      Max = Gap;
    }
  }
  return Max & ~kAlignMask;
}

int GUI_GetUsedMem(void) {
  _CheckInit();
  int Sum = 0;
  for (int i = aBlock[0].Next; i; i = aBlock[i].Next) {
    Sum += aBlock[i].Size;
  }
  return Sum;
}

}  // extern "C"

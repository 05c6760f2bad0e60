/*
 * Drains the key and pen queues from the front, each on its own: an edge that is not yet due stays
 * in front and ends that queue's pass until a later apply.
 */
#include "Input.h"

#include <cstddef>

namespace sim::frontend {

void InputQueue::apply(uint64_t nowNs, uint64_t keyPortReads) {
  applyKeys(nowNs, keyPortReads);
  applyPen(nowNs);
}

void InputQueue::applyKeys(uint64_t nowNs, uint64_t keyPortReads) {
  while (!keyEdges_.empty()) {
    const KeyEdge e = keyEdges_.front();
    // Dropped here because the key number indexes the four-entry arrays below.
    if (e.key < 1 || e.key > 4) {
      keyEdges_.pop_front();
      continue;
    }
    const size_t k = (size_t)(e.key - 1);
    const unsigned bit = 1u << k;
    if (e.down) {
      // Only the first holder starts the wait; a second one just raises the count.
      if (!holders_[k]++) {
        keys_ |= bit;
        readsAtPress_[k] = keyPortReads;
        pressNs_[k] = nowNs;
      }
    } else if (holders_[k] == 1 && keyPortReads - readsAtPress_[k] < kReadsPerKeyLook && nowNs - pressNs_[k] < kMaxTapWaitNs) {
      return;   // the program has not looked yet
    } else if (holders_[k] > 0 && !--holders_[k]) {
      keys_ &= ~bit;
    }
    keyEdges_.pop_front();
  }
}

void InputQueue::applyPen(uint64_t nowNs) {
  while (!penEdges_.empty()) {
    const PenEdge e = penEdges_.front();
    if (e.kind == PenEdge::At) {
      // Moves while down keep the first contact's time.
      if (!penDown_) penDownNs_ = nowNs;
      penDown_ = true;
      penX_ = e.x;
      penY_ = e.y;
    } else if (penDown_) {
      if (nowNs - penDownNs_ < kMinPenContactNs) return;
      penDown_ = false;
    }
    penEdges_.pop_front();
  }
}

}  // namespace sim::frontend

// UART 0 and 1 without FIFOs: characters leave at the rate the divisor and the CPU clock give.
#include "Peripherals.h"

namespace sim {

namespace {
constexpr uint32_t kRxReady = 1, kTxBufferEmpty = 2, kTxEmpty = 4;   // rUTRSTAT
constexpr uint32_t kBitRxd[2] = {1u << 7, 1u << 6}, kBitTxd[2] = {1u << 3, 1u << 2};
}  // namespace

Uart::Uart(Chip &chip, InterruptController &ic, int channel)
    : chip_(chip), ic_(ic), channel_(channel), base_(channel ? 0x01d04000 : 0x01d00000) {}

void Uart::reset() {
  holdingFull_ = shifting_ = false;
  rx_.clear();
  lastRx_ = 0;
}

// Start bit, data bits, parity and stop bits, sixteen divisor periods each.
uint64_t Uart::characterNs() const {
  const uint32_t lcon = chip_.reg(base_ + kULCON);
  const uint64_t bits = 1 + 5 + (lcon & 3) + ((lcon >> 5) & 1) + ((lcon >> 2) & 1 ? 2 : 1);
  const uint64_t div = (chip_.reg(base_ + kUBRDIV) & 0xFFFF) + 1;
  return bits * 16 * div * 1'000'000'000ull / chip_.cpuHz();
}

void Uart::startShift(uint8_t c, uint64_t atNs) {
  shifting_ = true;
  shiftEndNs_ = atNs + characterNs();
  if (sink_) sink_((char)c, sinkCtx_);
}

void Uart::onWrite(uint32_t a, uint32_t v) {
  if (a != base_ + kUTXH || ((chip_.reg(base_ + kUCON) >> 2) & 3) == 0) {
    return;   // the transmitter is off while its mode bits are 0
  }
  if (!shifting_) {
    startShift((uint8_t)v, chip_.nowNs());
  } else {
    holding_ = (uint8_t)v;   // a write into a full holding register replaces its character
    holdingFull_ = true;
  }
}

void Uart::advance(uint64_t nowNs) {
  while (shifting_ && nowNs >= shiftEndNs_) {
    if (holdingFull_) {
      holdingFull_ = false;
      startShift(holding_, shiftEndNs_);
      ic_.request(kBitTxd[channel_]);
    } else {
      shifting_ = false;
    }
  }
}

uint32_t Uart::onRead(uint32_t a, uint32_t stored) {
  const bool rxOn = (chip_.reg(base_ + kUCON) & 3) != 0;
  if (a == base_ + kUTRSTAT) {
    return (rxOn && !rx_.empty() ? kRxReady : 0) | (holdingFull_ ? 0 : kTxBufferEmpty) |
           (holdingFull_ || shifting_ ? 0 : kTxEmpty);
  }
  if (a == base_ + kURXH) {
    if (rxOn && !rx_.empty()) {
      lastRx_ = rx_.front();
      rx_.pop_front();
    }
    return lastRx_;
  }
  return stored;
}

void Uart::receive(char c) {
  rx_.push_back((uint8_t)c);
  if (chip_.reg(base_ + kUCON) & 3) ic_.request(kBitRxd[channel_]);
}

}  // namespace sim

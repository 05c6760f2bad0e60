// The simulated S3C44B0X: memory regions at their bus addresses, the register file with the
// peripheral models behind it, and virtual time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sim {

constexpr uint32_t kSdramBase = 0x0C000000;
constexpr uint32_t kSdramSize = 0x00800000;   // 8 MB, 0x0C000000..0x0C7FFFFF
constexpr uint32_t kFlashBase = 0x00000000;
constexpr uint32_t kFlashSize = 0x00200000;   // 2 MB: program flash and the glyph table at 1 MB
constexpr uint32_t kIoBase = 0x01C00000;
constexpr uint32_t kIoSize = 0x00400000;      // special function registers up to 0x01FFFFFF
constexpr uint64_t kResetCpuHz = 40'000'000;  // 10 MHz crystal through the reset PLL setting
constexpr int kIsrSlots = 34;
constexpr uint32_t kCacheTagBase = 0x10004000;   // the cache's tag words, cleared by Cache_Flush
constexpr uint32_t kCacheTagSize = 0x800;
constexpr uint64_t kAccessCycles = 4;          // one register load or store with its wait states
constexpr uint64_t kMaxStepNs = 1'000'000;     // long waits advance the models in 1 ms steps
constexpr uint64_t kPollNs = 1'000;            // polling loops let the models act every 1 us
constexpr uint64_t kNoEvent = UINT64_MAX;

// A peripheral model owns a range of register addresses. The chip tells it about writes and
// lets it supply the value of a register before code reads it.
class Peripheral {
 public:
  virtual ~Peripheral() = default;
  virtual bool claims(uint32_t wordAddr) const = 0;
  // Any access to a write-only register is a write (the value may equal the last one).
  virtual bool isWriteOnly(uint32_t) const { return false; }
  // A data latch read back through its pins: rewriting the value just read cannot be told
  // from a read, so every access counts as a write of the value left in the register.
  virtual bool isLatch(uint32_t) const { return false; }
  virtual void onWrite(uint32_t, uint32_t) {}
  virtual uint32_t onRead(uint32_t, uint32_t stored) { return stored; }
  // Time has passed; nowNs is the virtual time in nanoseconds.
  virtual void advance(uint64_t) {}
  // The next virtual time at which the model changes by itself (a counter reaching zero, a
  // character leaving the shifter), so that time stops there; kNoEvent for none.
  virtual uint64_t nextEventNs() const { return kNoEvent; }
  // After every model has seen the new time: act on the processor (take an interrupt).
  virtual void poll() {}
  virtual void reset() {}
};

class Chip {
 public:
  // The one chip; it powers up on first use, so programs need no start-up call.
  static Chip &get();

  void powerUp();
  void attach(Peripheral *model);
  void detach(Peripheral *model);

  // Board code's view: a register access through the bus.
  volatile void *access(uint32_t busAddr);
  void commit();

  // Models' view: the register word as stored, without side effects.
  uint32_t reg(uint32_t wordAddr) const;
  void setReg(uint32_t wordAddr, uint32_t value);

  void *hostPtr(uint32_t busAddr, uint32_t size);
  uint32_t busAddr(const volatile void *p) const;
  volatile uintptr_t *isrSlot(int index) { return &isr_[(size_t)index]; }

  // The CPU spends cycles; the models advance up to each of their events in turn, and
  // interrupts are taken there. Nested calls come from interrupt handlers.
  void spendCycles(uint64_t cycles);
  uint64_t nowNs() const { return nowNs_; }
  uint64_t cpuHz() const { return cpuHz_; }
  void setCpuHz(uint64_t hz) { cpuHz_ = hz; }

 private:
  Chip() = default;
  Peripheral *modelFor(uint32_t wordAddr) const;
  void addTime(uint64_t cycles);
  uint64_t cyclesUntil(uint64_t ns) const;
  uint64_t nextEvent() const;
  void runModels();
  uint32_t &word(uint32_t wordAddr) { return *reinterpret_cast<uint32_t *>(&io_[wordAddr - kIoBase]); }
  uint32_t word(uint32_t wordAddr) const { return *reinterpret_cast<const uint32_t *>(&io_[wordAddr - kIoBase]); }

  alignas(8) std::array<uint8_t, kSdramSize> sdram_{};
  alignas(8) std::array<uint8_t, kFlashSize> flash_{};
  alignas(8) std::array<uint8_t, kIoSize> io_{};
  alignas(8) std::array<uint8_t, kCacheTagSize> cacheTags_{};
  std::array<uintptr_t, kIsrSlots> isr_{};
  std::array<Peripheral *, 16> models_{};
  int numModels_ = 0;

  // The register handed out last, and its value then, so that a write can be recognised.
  bool pending_ = false;
  uint32_t pendingAddr_ = 0;
  uint32_t pendingValue_ = 0;

  uint64_t nowNs_ = 0;
  uint64_t nsRemainder_ = 0;   // cycles x 1e9 not yet worth a whole nanosecond
  uint64_t cpuHz_ = kResetCpuHz;
  uint64_t checkNs_ = 0;       // register accesses run the models once time reaches this
};

// The board's peripheral models, attached when the chip first powers up (Board.cpp).
void attachBoardModels(Chip &chip);

}  // namespace sim

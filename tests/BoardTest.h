// Fixture for the board library: a freshly reset simulated board whose serial port 0 is
// captured, with no key held and the pen up.
#pragma once

#include "44b.h"
#include "44blib.h"
#include "Board.h"
#include "Chip.h"

#include <gtest/gtest.h>

#include <string>

class BoardTest : public ::testing::Test {
 protected:
  std::string serial;

  void SetUp() override {
    sim::Chip::get().powerUp();
    for (int k = 1; k <= 4; k++) sim::setKey(k, false);
    sim::penUp();
    sim::setSerialSink(0, [](char c, void *ctx) { *static_cast<std::string *>(ctx) += c; }, &serial);
    Board_Reset();
  }
  void TearDown() override {
    sim::setTimeHook(nullptr, nullptr);
    sim::setSerialSink(0, nullptr, nullptr);
    sim::penUp();
    for (int k = 1; k <= 4; k++) sim::setKey(k, false);
    sim::Chip::get().powerUp();
  }
  // Stops the reset path's millisecond time base, for tests that time other interrupts to the
  // cycle or sleep until the next one.
  static void stopTimeBase() {
    rTCON = rTCON & ~0x7F00000u;   // timers 4 and 5
    rINTMSK = rINTMSK | BIT_TIMER4;
    rI_ISPC = BIT_TIMER4;
  }
  // What went out on serial port 0, including the program's last write.
  const std::string &sent() {
    sim::Chip::get().commit();
    return serial;
  }
  static void type(const char *s) {
    while (*s) sim::receive(0, *s++);
  }
};

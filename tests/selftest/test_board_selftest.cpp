// The self-test program from the host's reset path: what it sends on serial port 0 and what
// the panel shows, with a key pressed at a fixed virtual time, the same in every run.
#include "Board.h"
#include "Chip.h"
#include "LcdController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uint64_t kMs = 1'000'000;
int outFd = -1;

// Key 2 is held from 1.5 s to 2 s; at 3 s the panel goes out after the serial log.
void script(uint64_t now, void *) {
  sim::setKey(2, now >= 1500 * kMs && now < 2000 * kMs);
  if (now >= 3000 * kMs) {
    const sim::PanelImage Image = sim::scanPanel(sim::Chip::get());
    const char Marker = 0;
    (void)!write(outFd, &Marker, 1);
    (void)!write(outFd, Image.grey.data(), Image.grey.size());
    _exit(0);
  }
}

// Runs the program in a child process (it never returns) and collects what it wrote.
std::string runSelfTest() {
  int Pipe[2];
  if (pipe(Pipe) != 0) return "";
  const pid_t Child = fork();
  if (Child == 0) {
    close(Pipe[0]);
    outFd = Pipe[1];
    sim::setSerialSink(0, [](char c, void *) { (void)!write(outFd, &c, 1); }, nullptr);
    sim::setTimeHook(script, nullptr);
    sim::resetAndRunMain();
  }
  close(Pipe[1]);
  std::string Out;
  char Buffer[4096];
  ssize_t n;
  while ((n = read(Pipe[0], Buffer, sizeof Buffer)) > 0) Out.append(Buffer, (size_t)n);
  close(Pipe[0]);
  int Status = 0;
  waitpid(Child, &Status, 0);
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  return Out;
}

}  // namespace

TEST(BoardSelfTest, RunsFromResetTheSameEveryTime) {
  const std::string First = runSelfTest(), Second = runSelfTest();
  EXPECT_EQ(First, Second);
  const size_t Split = First.find('\0');
  ASSERT_NE(Split, std::string::npos);
  const std::string Serial = First.substr(0, Split), Panel = First.substr(Split + 1);
  // The touch timer's heartbeat interleaves with the program's lines; read them without it.
  std::string Lines = Serial;
  Lines.erase(std::remove(Lines.begin(), Lines.end(), '+'), Lines.end());
  EXPECT_EQ(Lines.rfind("\r\n orvane board self-test, touch build, 40 MHz\r\n", 0), 0u) << Serial;
  EXPECT_NE(Lines.find("Delay(100) took 10000 us\r\n"), std::string::npos) << Serial;
  EXPECT_NE(Lines.find("GUI_Init: 0\r\n"), std::string::npos) << Serial;
  EXPECT_NE(Lines.find("key 2\r\n"), std::string::npos) << Serial;
  // The placeholder touch handler's heartbeat: one '+' per 80 ms tick for three seconds.
  const size_t Ticks = (size_t)std::count(Serial.begin(), Serial.end(), '+');
  EXPECT_GE(Ticks, 36u);
  EXPECT_LE(Ticks, 37u);
  ASSERT_EQ(Panel.size(), (size_t)(sim::kPanelWidth * sim::kPanelHeight));
  auto At = [&](int x, int y) { return (uint8_t)Panel[(size_t)(y * sim::kPanelWidth + x)]; };
  EXPECT_EQ(At(0, 0), 255);           // the white frame
  for (int i = 0; i < 16; i++) {
    EXPECT_EQ(At(i * 20 + 10, 120), i * 17) << "grey bar " << i;
  }
}

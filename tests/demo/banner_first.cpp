// The touch-screen demonstration sends its banner on serial port 0 before it draws anything:
// when the banner's last character has left the line, the screen is still black (the library
// may have started and cleared it while the character was on its way).
#include "Board.h"
#include "LCD_Private.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::string kBanner = "\n orvane demo";
std::string sent;
bool bannerSent = false;
bool bannerBeforeDrawing = false;

bool _ScreenIsBlack() {
  if (frameBuffer16 == nullptr) return true;
  for (int i = 0; i < LCD_XSIZE * LCD_YSIZE / 8; i++) {
    if (frameBuffer16[i] != 0) return false;
  }
  return true;
}

void _OnSerial(char c, void *) {
  sent += c;
  if (!bannerSent && sent.size() >= kBanner.size() &&
      sent.compare(sent.size() - kBanner.size(), kBanner.size(), kBanner) == 0) {
    bannerSent = true;
    bannerBeforeDrawing = _ScreenIsBlack();
  }
}

// Half a second is long past the start-up; by then the first screen is drawn.
void _OnTime(uint64_t nowNs, void *) {
  if (nowNs < 500'000'000) return;
  if (!bannerSent) {
    std::fprintf(stderr, "no banner on serial port 0; sent: \"%s\"\n", sent.c_str());
    std::exit(1);
  }
  if (!bannerBeforeDrawing || _ScreenIsBlack()) {
    std::fprintf(stderr, "the banner did not come before the first drawing\n");
    std::exit(1);
  }
  std::exit(0);
}

}  // namespace

int main() {
  sim::setSerialSink(0, _OnSerial, nullptr);
  sim::setTimeHook(_OnTime, nullptr);
  sim::resetAndRunMain();
}

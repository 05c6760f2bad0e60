#include "Window.h"

#if ORVANE_HAVE_SDL2

#include "Board.h"
#include "Chip.h"
#include "LcdController.h"
#include "Pacing.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace sim::frontend {

namespace {

constexpr uint64_t kFrameNs = 16'666'667;  // 60 frames a second
constexpr uint64_t kPollNs = 4'000'000;    // input is looked at every 4 ms of wall time

// The strip below the LCD, in LCD pixels (times the scale on screen).
constexpr int kStripHeight = 32;
constexpr int kButtonY = 6, kButtonW = 40, kButtonH = 20;
constexpr int kLedY = 10, kLedSize = 12;
struct Box {
  int x, y, w, h;
};
constexpr Box button(int i) { return {8 + 48 * i, kPanelHeight + kButtonY, kButtonW, kButtonH}; }
constexpr Box led(int i) { return {212 + 20 * i, kPanelHeight + kLedY, kLedSize, kLedSize}; }
constexpr Box kBeeper{284, kPanelHeight + kLedY, 24, kLedSize};

// Digits 1..4 for the buttons, 3x5, one row a byte (bit 2 = left column).
constexpr std::array<std::array<uint8_t, 5>, 4> kDigits{{
    {2, 6, 2, 2, 7},
    {6, 1, 2, 4, 7},
    {6, 1, 2, 1, 6},
    {5, 5, 7, 1, 1},
}};

uint64_t wallNs() {
  return (uint64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class SdlWindow : public Window {
 public:
  SdlWindow(int scale, SDL_Window *window, SDL_Renderer *renderer, SDL_Texture *texture)
      : scale_(scale), window_(window), renderer_(renderer), texture_(texture) {}
  ~SdlWindow() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  bool pump(uint64_t nowNs, unsigned scriptKeys) override {
    scriptKeys_ = scriptKeys;
    uint64_t wall = wallNs();
    // Sleep in short steps so that the window stays responsive during a long delay.
    for (uint64_t ahead; open_ && (ahead = pacer_.aheadNs(nowNs, wall)) > 0;) {
      std::this_thread::sleep_for(std::chrono::nanoseconds(ahead < kPollNs ? ahead : kPollNs));
      wall = wallNs();
      service(wall, nowNs);
    }
    service(wall, nowNs);
    return open_;
  }

  unsigned heldKeys() const override { return keyboardKeys_ | buttonKey_; }

 private:
  void service(uint64_t wall, uint64_t nowNs) {
    if (wall - lastPoll_ >= kPollNs) {
      lastPoll_ = wall;
      pollEvents();
      pollTerminal();
    }
    if (penDown_) {
      int x = jitter_.x(penX_, nowNs);
      if (!penSent_ || x != sentX_ || penY_ != sentY_) {
        sim::setPen(x, penY_);
        penSent_ = true;
        sentX_ = x;
        sentY_ = penY_;
      }
    }
    if (wall - lastFrame_ >= kFrameNs) {
      lastFrame_ = wall;
      present();
    }
  }

  void pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          open_ = false;
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          int key = boardKey(e.key.keysym.sym);
          if (key) {
            unsigned bit = 1u << (key - 1);
            keyboardKeys_ = e.type == SDL_KEYDOWN ? keyboardKeys_ | bit : keyboardKeys_ & ~bit;
          }
          break;
        }
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) pressAt(e.button.x / scale_, e.button.y / scale_);
          break;
        case SDL_MOUSEMOTION:
          if (penDown_) movePen(e.motion.x / scale_, e.motion.y / scale_);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            if (penSent_) sim::penUp();
            penDown_ = penSent_ = false;
            buttonKey_ = 0;
          }
          break;
        default:
          break;
      }
    }
  }

  static int boardKey(SDL_Keycode sym) {
    if (sym >= SDLK_1 && sym <= SDLK_4) return (int)(sym - SDLK_1) + 1;
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_4) return (int)(sym - SDLK_KP_1) + 1;
    return 0;
  }

  void pressAt(int x, int y) {
    if (y < kPanelHeight) {
      penDown_ = true;
      movePen(x, y);
      return;
    }
    for (int i = 0; i < 4; i++) {
      Box b = button(i);
      if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) buttonKey_ = 1u << i;
    }
  }

  // A pen dragged beyond the LCD stays on its edge, as on the real panel.
  void movePen(int x, int y) {
    penX_ = x < 0 ? 0 : x >= kPanelWidth ? kPanelWidth - 1 : x;
    penY_ = y < 0 ? 0 : y >= kPanelHeight ? kPanelHeight - 1 : y;
  }

  // Typed lines reach serial port 0; Enter arrives as the carriage return a terminal would send.
  void pollTerminal() {
    if (!stdinOpen_) return;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
      char c;
      if (::read(STDIN_FILENO, &c, 1) != 1) {
        stdinOpen_ = false;
        return;
      }
      sim::receive(0, c == '\n' ? '\r' : c);
    }
  }

  void fill(Box b, uint8_t r, uint8_t g, uint8_t bl) {
    SDL_SetRenderDrawColor(renderer_, r, g, bl, 255);
    SDL_Rect rect{b.x * scale_, b.y * scale_, b.w * scale_, b.h * scale_};
    SDL_RenderFillRect(renderer_, &rect);
  }

  void present() {
    const PanelImage image = scanPanel(Chip::get());
    void *pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      for (int y = 0; y < kPanelHeight; y++) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(pixels) + (size_t)y * (size_t)pitch);
        for (int x = 0; x < kPanelWidth; x++) {
          uint32_t g = image.at(x, y);
          row[x] = 0xFF000000u | g << 16 | g << 8 | g;
        }
      }
      SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 40, 40, 44, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect lcd{0, 0, kPanelWidth * scale_, kPanelHeight * scale_};
    SDL_RenderCopy(renderer_, texture_, nullptr, &lcd);

    const unsigned keys = heldKeys() | scriptKeys_;
    for (int i = 0; i < 4; i++) {
      Box b = button(i);
      bool down = keys & (1u << i);
      fill(b, down ? 120 : 200, down ? 120 : 200, down ? 120 : 200);
      for (int row = 0; row < 5; row++) {
        for (int col = 0; col < 3; col++) {
          if (kDigits[(size_t)i][(size_t)row] & (4 >> col)) {
            fill({b.x + b.w / 2 - 3 + col * 2, b.y + 5 + row * 2, 2, 2}, 20, 20, 20);
          }
        }
      }
    }
    const int lit = sim::leds();
    for (int i = 0; i < 3; i++) {
      bool on = lit & (1 << i);
      fill(led(i), on ? 255 : 70, on ? 40 : 20, on ? 40 : 20);
    }
    bool beeping = sim::beeperOn();
    fill(kBeeper, beeping ? 255 : 70, beeping ? 210 : 60, beeping ? 0 : 20);
    SDL_RenderPresent(renderer_);
  }

  int scale_;
  SDL_Window *window_;
  SDL_Renderer *renderer_;
  SDL_Texture *texture_;
  bool open_ = true;
  bool stdinOpen_ = true;
  Pacer pacer_;
  uint64_t lastPoll_ = 0, lastFrame_ = 0;
  unsigned keyboardKeys_ = 0, buttonKey_ = 0, scriptKeys_ = 0;
  bool penDown_ = false;
  int penX_ = 0, penY_ = 0;
  PenJitter jitter_;
  bool penSent_ = false;   // the board has the pen down at sentX_, sentY_
  int sentX_ = 0, sentY_ = 0;
};

}  // namespace

std::unique_ptr<Window> Window::open(const std::string &title, int scale, std::string &why) {
  const char *x11 = std::getenv("DISPLAY"), *wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    why = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    why = std::string("SDL video did not start: ") + SDL_GetError();
    return nullptr;
  }
  // Where the display named cannot be reached, SDL falls back to a driver that shows nothing:
  // a window there would look like success while nobody sees it. Taken only when asked for.
  const char *driver = SDL_GetCurrentVideoDriver(), *asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(asked && std::strcmp(asked, driver) == 0)) {
    why = std::string("the display could not be opened (SDL has only its '") + driver + "' driver)";
    SDL_Quit();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Window *window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        kPanelWidth * scale, (kPanelHeight + kStripHeight) * scale, 0);
  SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture *texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                      kPanelWidth, kPanelHeight)
                                  : nullptr;
  if (!texture) {
    why = std::string("SDL could not open a window: ") + SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  return std::make_unique<SdlWindow>(scale, window, renderer, texture);
}

}  // namespace sim::frontend

#else

namespace sim::frontend {

std::unique_ptr<Window> Window::open(const std::string &, int, std::string &why) {
  why = "this build has no window (SDL2 was not found)";
  return nullptr;
}

}  // namespace sim::frontend

#endif

#include "Window.h"

#if ORVANE_HAVE_SDL2

#include "Board.h"
#include "Chip.h"
#include "LcdController.h"
#include "Input.h"
#include "Pacing.h"
#include "Zoom.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace sim::frontend {

namespace {

constexpr uint64_t kFrameNs = 16'666'667;  // 60 frames a second
constexpr uint64_t kPollNs = 4'000'000;    // input is looked at every 4 ms of wall time
constexpr int kMaxScale = 8;
constexpr int kTitleBarAllowance = 48;     // screen pixels the window manager adds above a window

// The strip below the LCD, in LCD pixels (times the scale on screen): the four keys, then
// LED1..LED3 and the beeper, each with its label below.
constexpr int kStripHeight = 32;
constexpr int kWindowW = kPanelWidth, kWindowH = kPanelHeight + kStripHeight;
constexpr int kButtonY = 6, kButtonW = 40, kButtonH = 20;
constexpr int kLampY = 6, kLampSize = 10, kLabelY = 20;
struct Box {
  int x, y, w, h;
};
constexpr Box button(int i) { return {8 + 48 * i, kPanelHeight + kButtonY, kButtonW, kButtonH}; }
constexpr Box led(int i) { return {205 + 26 * i, kPanelHeight + kLampY, kLampSize, kLampSize}; }
constexpr Box kBeeper{282, kPanelHeight + kLampY, 24, kLampSize};

// The strip's letters and digits, 3x5, one row a byte (bit 2 = left column).
struct Glyph {
  char c;
  std::array<uint8_t, 5> rows;
};
constexpr Glyph kGlyphs[] = {
    {'1', {2, 6, 2, 2, 7}}, {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}},
    {'B', {6, 5, 6, 5, 6}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'L', {4, 4, 4, 4, 7}},
    {'P', {6, 5, 6, 4, 4}},
};

uint64_t wallNs() {
  return (uint64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The first screenshot-NNN.png that does not exist yet, in the working directory.
std::string nextScreenshotPath() {
  for (int n = 1;; n++) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", n);
    if (!std::filesystem::exists(name)) return name;
  }
}

class SdlWindow : public Window {
 public:
  SdlWindow(SDL_Window *window, SDL_Renderer *renderer, SDL_Texture *texture)
      : window_(window), renderer_(renderer), texture_(texture) {}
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

  unsigned heldKeys() const override { return input_.keys(); }

 private:
  void service(uint64_t wall, uint64_t nowNs) {
    if (wall - lastPoll_ >= kPollNs) {
      lastPoll_ = wall;
      pollEvents();
      pollTerminal();
    }
    input_.apply(nowNs, sim::keyPortReads());
    if (input_.penDown()) {
      int x = jitter_.x(input_.penX(), nowNs);
      if (!penSent_ || x != sentX_ || input_.penY() != sentY_) {
        sim::setPen(x, input_.penY());
        penSent_ = true;
        sentX_ = x;
        sentY_ = input_.penY();
      }
    } else if (penSent_) {
      sim::penUp();
      penSent_ = false;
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
          if (e.key.repeat) break;   // a held key is one press
          const bool down = e.type == SDL_KEYDOWN;
          if (int key = boardKey(e.key.keysym.sym)) {
            down ? input_.keyDown(key) : input_.keyUp(key);
          } else if (down) {
            command(e.key.keysym.sym);
          }
          break;
        }
        // Mouse positions arrive in LCD pixels: the renderer's logical size converts them.
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) pressAt(e.button.x, e.button.y);
          break;
        case SDL_MOUSEMOTION:
          if (mousePen_) penAt(e.motion.x, e.motion.y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            if (mousePen_) input_.penLift();
            if (mouseButton_) input_.keyUp(mouseButton_);
            mousePen_ = false;
            mouseButton_ = 0;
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

  // The window's own keys: zoom in and out, and a screenshot of the LCD.
  void command(SDL_Keycode sym) {
    if (sym == SDLK_PLUS || sym == SDLK_EQUALS || sym == SDLK_KP_PLUS) zoom(+1);
    if (sym == SDLK_MINUS || sym == SDLK_KP_MINUS) zoom(-1);
    if (sym == SDLK_F12 || sym == SDLK_PRINTSCREEN) {
      const std::string path = nextScreenshotPath();
      if (writePng(path, scanPanel(Chip::get()))) {
        std::fprintf(stderr, "screenshot: %s\n", path.c_str());
      } else {
        std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
      }
    }
  }

  // One step from the scale the window shows now, which resizing by hand may have changed.
  void zoom(int step) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const int shown = std::min(w / kWindowW, h / kWindowH);
    int scale = (shown > 0 ? shown : 0) + step;
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable);
    scale = scale < 1 ? 1 : scale > kMaxScale ? kMaxScale : scale;
    const WindowSize size = fitWindow(kWindowW, kWindowH, scale, usable.w, usable.h - kTitleBarAllowance);
    SDL_SetWindowSize(window_, size.w, size.h);
  }

  void pressAt(int x, int y) {
    if (y < kPanelHeight) {
      mousePen_ = true;
      penAt(x, y);
      return;
    }
    for (int i = 0; i < 4; i++) {
      Box b = button(i);
      if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) {
        mouseButton_ = i + 1;
        input_.keyDown(mouseButton_);
      }
    }
  }

  // A pen dragged beyond the LCD stays on its edge, as on the real panel.
  void penAt(int x, int y) {
    input_.penAt(x < 0 ? 0 : x >= kPanelWidth ? kPanelWidth - 1 : x, y < 0 ? 0 : y >= kPanelHeight ? kPanelHeight - 1 : y);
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
    SDL_Rect rect{b.x, b.y, b.w, b.h};
    SDL_RenderFillRect(renderer_, &rect);
  }

  // Text in the strip's 3x5 letters, centred on cx, `dot` LCD pixels per dot.
  void label(const char *text, int cx, int y, uint8_t grey, int dot = 1) {
    const int w = (4 * (int)std::strlen(text) - 1) * dot;
    for (int i = 0, x = cx - w / 2; text[i]; i++, x += 4 * dot) {
      for (const Glyph &g : kGlyphs) {
        if (g.c != text[i]) continue;
        for (int row = 0; row < 5; row++) {
          for (int col = 0; col < 3; col++) {
            if (g.rows[(size_t)row] & (4 >> col)) fill({x + col * dot, y + row * dot, dot, dot}, grey, grey, grey);
          }
        }
      }
    }
  }

  // Where the pen touches: a cross with a gap at its centre, so that the pixel stays visible.
  void penMarker() {
    if (!input_.penDown()) return;
    const int x = input_.penX(), y = input_.penY();
    SDL_SetRenderDrawColor(renderer_, 255, 120, 0, 255);
    SDL_RenderDrawLine(renderer_, x - 6, y, x - 2, y);
    SDL_RenderDrawLine(renderer_, x + 2, y, x + 6, y);
    SDL_RenderDrawLine(renderer_, x, y - 6, x, y - 2);
    SDL_RenderDrawLine(renderer_, x, y + 2, x, y + 6);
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
    // Whole screen pixels per LCD pixel while the window is large enough, so that every LCD
    // pixel shows the same size; scaled down smoothly below that.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_RenderSetIntegerScale(renderer_, w >= kWindowW && h >= kWindowH ? SDL_TRUE : SDL_FALSE);
    SDL_SetRenderDrawColor(renderer_, 40, 40, 44, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect lcd{0, 0, kPanelWidth, kPanelHeight};
    SDL_RenderCopy(renderer_, texture_, nullptr, &lcd);
    penMarker();

    const unsigned keys = heldKeys() | scriptKeys_;
    for (int i = 0; i < 4; i++) {
      Box b = button(i);
      bool down = keys & (1u << i);
      fill(b, down ? 120 : 200, down ? 120 : 200, down ? 120 : 200);
      const char digit[2] = {(char)('1' + i), 0};
      label(digit, b.x + b.w / 2, b.y + (b.h - 10) / 2, 20, 2);
    }
    const int lit = sim::leds();
    for (int i = 0; i < 3; i++) {
      bool on = lit & (1 << i);
      Box b = led(i);
      fill(b, on ? 255 : 70, on ? 40 : 20, on ? 40 : 20);
      const char name[5] = {'L', 'E', 'D', (char)('1' + i), 0};
      label(name, b.x + b.w / 2, kPanelHeight + kLabelY, 170);
    }
    bool beeping = sim::beeperOn();
    fill(kBeeper, beeping ? 255 : 70, beeping ? 210 : 60, beeping ? 0 : 20);
    label("BEEP", kBeeper.x + kBeeper.w / 2, kPanelHeight + kLabelY, 170);
    SDL_RenderPresent(renderer_);
  }

  SDL_Window *window_;
  SDL_Renderer *renderer_;
  SDL_Texture *texture_;
  bool open_ = true;
  bool stdinOpen_ = true;
  Pacer pacer_;
  uint64_t lastPoll_ = 0, lastFrame_ = 0;
  unsigned scriptKeys_ = 0;
  InputQueue input_;
  bool mousePen_ = false;   // the left button went down on the LCD
  int mouseButton_ = 0;     // ... or on this board key's button
  PenJitter jitter_;
  bool penSent_ = false;    // the board has the pen down at sentX_, sentY_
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
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  const WindowSize size = fitWindow(kWindowW, kWindowH, scale, usable.w, usable.h - kTitleBarAllowance);
  SDL_Window *window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.w,
                                        size.h, SDL_WINDOW_RESIZABLE);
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
  // Everything is drawn in LCD pixels; SDL scales to the window and maps the mouse back.
  SDL_RenderSetLogicalSize(renderer, kWindowW, kWindowH);
  SDL_SetWindowMinimumSize(window, kWindowW / 2, kWindowH / 2);
  return std::make_unique<SdlWindow>(window, renderer, texture);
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

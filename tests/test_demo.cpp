// The demonstration programs run headless on the simulated board: every screen of a round is
// compared with a reference picture that a person has looked at, and the pixels that the
// screens pin down are checked directly. ORVANE_UPDATE_GOLDEN=1 writes the references instead.
#include "Png.h"
#include "Quantize.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The timed build waits Delay(50000) per screen: 50,000 units of 4,000 cycles at 64 MHz.
constexpr double kTimedScreenSeconds = 50000.0 * 4000 / 64e6;

struct Screen {
  const char *Name;
  double Time;   // virtual seconds at which the screen is shown
};

struct DemoRun {
  std::vector<imgconv::Image> Shots;
  std::string Serial;
};

// Runs a demonstration headless, with snapshots at the screens' times and an optional script.
DemoRun runDemo(const char *program, const std::string &tag, const std::vector<Screen> &screens,
            double until, const std::string &script = "") {
  const fs::path dir = fs::path(ORVANE_TEST_WORK_DIR) / ("demo_" + tag);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ostringstream cmd;
  cmd << "'" << program << "' --headless --until " << until << " --serial '" << (dir / "serial.log").string() << "'";
  if (!script.empty()) {
    std::ofstream(dir / "script.txt") << script;
    cmd << " --script '" << (dir / "script.txt").string() << "'";
  }
  for (size_t i = 0; i < screens.size(); i++) {
    cmd << " --snap " << screens[i].Time << ":'" << (dir / (std::to_string(i) + ".png")).string() << "'";
  }
  DemoRun run;
  EXPECT_EQ(std::system(cmd.str().c_str()), 0) << cmd.str();
  for (size_t i = 0; i < screens.size(); i++) {
    imgconv::Image image;
    std::string error;
    EXPECT_TRUE(imgconv::readPng((dir / (std::to_string(i) + ".png")).string(), image, error)) << error;
    run.Shots.push_back(image);
  }
  std::ifstream log(dir / "serial.log", std::ios::binary);
  run.Serial.assign(std::istreambuf_iterator<char>(log), {});
  return run;
}

bool samePixels(const imgconv::Image &a, const imgconv::Image &b) {
  return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

// Compares each snapshot with its reference, or writes the references when asked to.
void matchReferences(const DemoRun &run, const std::string &set, const std::vector<Screen> &screens) {
  const fs::path refDir = fs::path(ORVANE_GOLDEN_DIR) / set;
  const bool update = std::getenv("ORVANE_UPDATE_GOLDEN") != nullptr;
  for (size_t i = 0; i < screens.size(); i++) {
    char name[64];
    std::snprintf(name, sizeof name, "%02zu_%s.png", i, screens[i].Name);
    std::string error;
    if (update) {
      fs::create_directories(refDir);
      ASSERT_TRUE(imgconv::writePng((refDir / name).string(), run.Shots[i], error)) << error;
      continue;
    }
    imgconv::Image want;
    ASSERT_TRUE(imgconv::readPng((refDir / name).string(), want, error)) << error;
    EXPECT_TRUE(samePixels(run.Shots[i], want)) << set << "/" << name << " differs from its reference";
  }
}

// The panel's grey level of a pixel: the LCD controller model writes index x 17 in every channel.
int indexAt(const imgconv::Image &image, int x, int y) { return image.at(x, y)[0] / 17; }

// Grey index of a colour on this display: the rounded mean of the channels' top four bits.
int greyIndexOf(unsigned color) {
  unsigned r = (color >> 4) & 15, g = (color >> 12) & 15, b = (color >> 20) & 15;
  return (int)((r + g + b + 1) / 3);
}

// Colour bars: column 60 is black in band 0 and white in band 1; every column of a band shows
// the grey index of that band's colour for the column's shade.
void expectColourBars(const imgconv::Image &bars) {
  EXPECT_EQ(indexAt(bars, 60, 40), 0);
  EXPECT_EQ(indexAt(bars, 60, 55), 15);
  auto bandColor = [](int band, unsigned v) -> unsigned {
    const unsigned ramp[13] = {v,          0xFFFFFF - v * 0x010100, v * 0x100,          0xFFFFFF - v * 0x010001,
                               v * 0x10000, 0xFFFFFF - v * 0x0101,  v * 0x010101,       v * 0x0101,
                               0xFFFFFF - v * 0x10000, v * 0x010100, 0xFFFFFF - v,       v * 0x010001,
                               0xFFFFFF - v * 0x100};
    return ramp[band];
  };
  for (int band = 0; band < 13; band++) {
    for (int i = 0; i < 260; i++) {
      const unsigned v = 255u * (unsigned)i / 260;
      for (int y : {40 + 15 * band, 54 + 15 * band}) {
        ASSERT_EQ(indexAt(bars, 60 + i, y), greyIndexOf(bandColor(band, v))) << "band " << band << ", column " << i;
      }
    }
  }
  EXPECT_EQ(indexAt(bars, 59, 100), indexAt(bars, 59, 239)) << "nothing left of the bars but labels";
}

// The pictures at their positions: each pixel shows the grey index of its colour in the
// picture's palette, which the build makes from the PNG as the image converter does.
struct PictureShot {
  size_t Shot;
  const char *Name;
};

void expectPictures(const std::vector<imgconv::Image> &shots, const std::vector<PictureShot> &pictures) {
  struct Place {
    const char *Name;
    int x0, y0;
  };
  static const Place places[] = {{"NebrinLogo", 0, 0}, {"PictureA", 0, 0},   {"PictureB", 219, 0},
                                 {"PictureC", 0, 160},  {"PictureD", 219, 160}, {"PictureE", 110, 80},
                                 {"Picture1", 0, 0},    {"Picture2", 0, 0},    {"Picture3", 0, 0}};
  for (const PictureShot &p : pictures) {
    const Place *place = nullptr;
    for (const Place &q : places) {
      if (std::string(q.Name) == p.Name) place = &q;
    }
    ASSERT_NE(place, nullptr) << p.Name;
    imgconv::Image png;
    std::string error;
    ASSERT_TRUE(imgconv::readPng(std::string(ORVANE_IMG_DIR) + "/" + p.Name + ".png", png, error)) << error;
    const imgconv::Indexed q = imgconv::quantize(png, imgconv::QuantizeOptions{});
    int wrong = 0;
    for (int y = 0; y < png.height; y++) {
      for (int x = 0; x < png.width; x++) {
        wrong += indexAt(shots[p.Shot], place->x0 + x, place->y0 + y) !=
                 greyIndexOf(q.palette[q.pixels[(size_t)y * png.width + x]]);
      }
    }
    EXPECT_EQ(wrong, 0) << p.Name << " in screen " << p.Shot;
  }
}

// The drawing functions' screens, drawn in XOR from the second circle on.
void expectDrawingScreens(const imgconv::Image &circles, const imgconv::Image &polygon, const imgconv::Image &rings,
                          const imgconv::Image &ellipses) {
  // The second circle is drawn in XOR over the first: their overlap turns black, the rest of it
  // shows the inverted blue background.
  const int blue = greyIndexOf(0xFF0000);
  EXPECT_EQ(indexAt(circles, 100, 50), 15);          // first circle only
  EXPECT_EQ(indexAt(circles, 130, 74), 0);           // both
  EXPECT_EQ(indexAt(circles, 160, 110), 15 - blue);  // second circle only
  EXPECT_EQ(indexAt(circles, 300, 200), blue);

  // XOR is still in force on the ellipse screen, so the red and black of its calls do not show:
  // the outer fill inverts the background, the inner one inverts it back.
  EXPECT_EQ(indexAt(ellipses, 100, 100), blue);
  EXPECT_EQ(indexAt(ellipses, 100, 40), 15 - blue);
  EXPECT_EQ(indexAt(ellipses, 300, 200), blue);

  // The nested triangles and the rings are XOR too: white over blue shows wherever a pixel was
  // drawn an odd number of times as the inverted blue, never as white. Each ring alone covers
  // the points of the axes at its radius.
  for (const imgconv::Image *shot : {&polygon, &rings}) {
    const imgconv::Image &image = *shot;
    const char *name = shot == &polygon ? "polygon" : "rings";
    int inverted = 0;
    for (int y = 0; y < image.height; y++) {
      for (int x = 0; x < image.width; x++) {
        const int index = indexAt(image, x, y);
        ASSERT_TRUE(index == blue || index == 15 - blue) << name << " at " << x << "," << y;
        inverted += index == 15 - blue;
      }
    }
    EXPECT_GT(inverted, 0) << name;
  }
  for (int r = 9; r <= 50; r++) {
    const int want = r >= 10 && r <= 49 ? 15 - blue : blue;
    EXPECT_EQ(indexAt(rings, 100 + r, 100), want) << "radius " << r;
    EXPECT_EQ(indexAt(rings, 100 - r, 100), want) << "radius " << r;
    EXPECT_EQ(indexAt(rings, 100, 100 + r), want) << "radius " << r;
    EXPECT_EQ(indexAt(rings, 100, 100 - r), want) << "radius " << r;
  }
}

// Every screen came (differs from the one before) and matches its reference; the screens whose
// pixels their drawing fixes show them: the logo first, the colour bars, and the round's last
// twelve screens, the eight pictures and the four drawing screens.
void expectEveryScreen(const DemoRun &run, const char *set, const std::vector<Screen> &screens, size_t ColourBars) {
  for (size_t i = 1; i < screens.size(); i++) {
    EXPECT_FALSE(samePixels(run.Shots[i], run.Shots[i - 1])) << "screen " << screens[i].Name << " did not come";
  }
  matchReferences(run, set, screens);
  expectColourBars(run.Shots[ColourBars]);
  const size_t a = screens.size() - 12;   // picture A
  expectPictures(run.Shots, {{0, "NebrinLogo"}, {a, "PictureA"}, {a + 1, "PictureB"}, {a + 2, "PictureC"},
                             {a + 3, "PictureD"}, {a + 4, "PictureE"}, {a + 5, "Picture1"}, {a + 6, "Picture2"},
                             {a + 7, "Picture3"}});
  expectDrawingScreens(run.Shots[a + 8], run.Shots[a + 9], run.Shots[a + 10], run.Shots[a + 11]);
}

const std::vector<Screen> &timedScreens() {
  static const std::vector<Screen> screens = [] {
    const char *names[] = {"logo",     "fonts",    "colorbar", "pictureA", "pictureB",
                           "pictureC", "pictureD", "pictureE", "picture1", "picture2",
                           "picture3", "circles",  "polygon",  "rings",    "ellipses"};
    std::vector<Screen> s;
    for (int i = 0; i < 15; i++) s.push_back({names[i], 1.5 + kTimedScreenSeconds * i});
    return s;
  }();
  return screens;
}

// The touch build: a short press of key 1 every second, a snapshot just before each press.
const std::vector<Screen> &touchScreens() {
  static const std::vector<Screen> screens = [] {
    const char *names[] = {"logo",     "hello",    "fonts",    "colorbar", "bitmaps",  "pictureA",
                           "pictureB", "pictureC", "pictureD", "pictureE", "picture1", "picture2",
                           "picture3", "circles",  "polygon",  "rings",    "ellipses"};
    std::vector<Screen> s;
    for (int i = 0; i < 17; i++) s.push_back({names[i], 0.9 + i});
    return s;
  }();
  return screens;
}

std::string touchPresses(int n) {
  std::string script;
  for (int i = 1; i <= n; i++) {
    script += std::to_string(i) + ".0 key 1 down\n" + std::to_string(i) + ".12 key 1 up\n";
  }
  return script;
}

}  // namespace

TEST(DemoTest, TimedBuildShowsEveryScreenOnItsDelaysAlone) {
  const auto &screens = timedScreens();
  // One more snapshot: the logo of the second round, after the dialog heading's reset.
  std::vector<Screen> shots = screens;
  shots.push_back({"logo again", screens.back().Time + kTimedScreenSeconds});
  DemoRun run = runDemo(ORVANE_TIMEDEMO, "timed", shots, shots.back().Time + 0.5);
  ASSERT_EQ(run.Shots.size(), shots.size());
  EXPECT_EQ(run.Serial.rfind("\r\n orvane demo", 0), 0u) << run.Serial;
  expectEveryScreen(run, "timed", screens, 2);

  // XOR ends with the dialog heading's GUI_SetDefault: the next round's logo is drawn in normal
  // mode on black, exactly as the first.
  EXPECT_TRUE(samePixels(run.Shots.back(), run.Shots[0])) << "the second round's logo differs from the first";
}

TEST(DemoTest, TouchBuildAdvancesOneScreenPerKeyPress) {
  const auto &screens = touchScreens();
  DemoRun run = runDemo(ORVANE_TOUCHDEMO, "touch", screens, screens.back().Time + 0.2,
                    touchPresses((int)screens.size() - 1));
  ASSERT_EQ(run.Shots.size(), screens.size());
  EXPECT_NE(run.Serial.find("\r\n orvane demo"), std::string::npos);
  // The touch build adds its headings in the 16x16 font above the screens (and the bitmap
  // screen's heading before picture A): the pixels the drawing fixes are the timed build's.
  expectEveryScreen(run, "touch", screens, 3);
}

TEST(DemoTest, HeldKeyAdvancesSeveralScreens) {
  // WaitKey does not wait for the release: a key held for half a second runs through screens.
  const std::vector<Screen> after = {{"held", 2.0}};
  DemoRun held = runDemo(ORVANE_TOUCHDEMO, "held", after, 2.1, "1.0 key 2 down\n1.5 key 2 up\n");
  const auto &screens = touchScreens();
  DemoRun pressed = runDemo(ORVANE_TOUCHDEMO, "pressed", screens, screens.back().Time + 0.2,
                        touchPresses((int)screens.size() - 1));
  int reached = -1;
  for (size_t i = 0; i < screens.size(); i++) {
    if (samePixels(held.Shots[0], pressed.Shots[i])) reached = (int)i;
  }
  EXPECT_GE(reached, 3) << "a held key should pass several screens";
}

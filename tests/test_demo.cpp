// The demonstration programs run headless on the simulated board: every screen of a round is
// compared with a reference picture that a person has looked at, and the pixels that the
// screens pin down are checked directly. ORVANE_UPDATE_GOLDEN=1 writes the references instead.
#include "Png.h"
#include "Quantize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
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

// The sample sequence from the moment its first message box shows, the same in both builds:
// board key 4 (Enter) closes each message box and dialog, key 1 ends the samples that look at
// the keys (the progress bars and list boxes only after a whole pass), the curves end by
// themselves and the next round begins with the logo. A snapshot before each key, which is a
// tap: held for one look of the program at the keys, so that the next sample does not see it.
struct SampleStep {
  const char *Name;
  double Snap;   // seconds after the start of the sequence
  int Key;       // 0: none
  double Tap;    // when the key is tapped
};
// The curves run their ten seconds each: a picture through the memory device takes more than
// the 99 ms after which they go on without a delay and without looking at the keys.
const SampleStep kSampleSteps[] = {
    {"messagebox1", 0.5, 4, 0.6},    {"messagebox2", 1.5, 4, 1.6},   {"choicemodule", 2.5, 4, 2.6},
    {"slider_color", 3.5, 4, 3.6},   {"dialog_all", 4.5, 4, 4.6},    {"hires_antialiasing", 5.5, 1, 5.6},
    {"progbar", 6.5, 1, 6.6},        {"listbox", 9.5, 1, 9.6},       {"phone_button", 17.5, 1, 18.6},
    {"scale", 20.5, 1, 21.6},        {"banding", 23.5, 1, 24.6},     {"random_graph", 27.5, 0, 0},
    {"sine_wave", 37.5, 0, 0},       {"logo_again", 46.5, 0, 0},
};

void addSampleSequence(double start, std::vector<Screen> &screens) {
  for (const SampleStep &step : kSampleSteps) screens.push_back({step.Name, start + step.Snap});
}

std::string sampleSequenceScript(double start) {
  std::string script;
  for (const SampleStep &step : kSampleSteps) {
    if (step.Key == 0) continue;
    char tap[48];
    std::snprintf(tap, sizeof tap, "%.2f key %d tap\n", start + step.Tap, step.Key);
    script += tap;
  }
  return script;
}

// The timed build's sequence starts once the anti-aliased lines' delay is over.
const double kTimedSamples = kTimedScreenSeconds * 16 + 0.3;

const std::vector<Screen> &timedScreens() {
  static const std::vector<Screen> screens = [] {
    const char *names[] = {"logo",     "fonts",    "colorbar", "pictureA", "pictureB",
                           "pictureC", "pictureD", "pictureE", "picture1", "picture2",
                           "picture3", "circles",  "polygon",  "rings",    "ellipses", "antialiasing"};
    std::vector<Screen> s;
    for (int i = 0; i < 16; i++) s.push_back({names[i], 1.5 + kTimedScreenSeconds * i});
    addSampleSequence(kTimedSamples, s);
    return s;
  }();
  return screens;
}

// The touch build's screens of step 2, driven by the pen and the keys: the calibration's two
// targets and the touch to go on, a drawing of three dots, the keyboard left by board key 2.
// From kTouchHello on a short press of key 1 every second, a snapshot just before each press.
constexpr double kTouchHello = 7.9;
constexpr double kTouchSamples = kTouchHello + 16.1;   // key 1 leaves the anti-aliased lines
const char kTouchScreensScript[] =
    "1.0 key 1 down\n1.12 key 1 up\n"             // leaves the logo
    "1.3 pen 15 224\n1.7 pen up\n"                // first target
    "2.0 pen 304 15\n2.4 pen up\n"                // second target
    "3.0 pen 160 120\n3.3 pen up\n"               // the results are read: go on
    "3.6 key 1 down\n3.72 key 1 up\n"
    "4.0 pen 100 100\n4.3 pen 150 120\n4.6 pen 200 150\n4.9 pen up\n"   // drawing test
    "6.0 key 1 down\n6.12 key 1 up\n"
    "6.5 key 3 down\n6.62 key 3 up\n"             // to the keyboard's edit field
    "7.0 key 2 down\n7.12 key 2 up\n"             // ends the keyboard
    "7.5 key 1 down\n7.62 key 1 up\n";

const std::vector<Screen> &touchScreens() {
  static const std::vector<Screen> screens = [] {
    std::vector<Screen> s = {{"logo", 0.9},       {"target1", 1.2},      {"target1_ok", 1.6},
                             {"target2", 1.9},    {"calibrated", 2.8},   {"drawing", 4.8},
                             {"drawing_wiped", 5.8}, {"keyboard", 6.8}};
    const char *names[] = {"hello",    "fonts",    "colorbar", "bitmaps",  "pictureA", "pictureB",
                           "pictureC", "pictureD", "pictureE", "picture1", "picture2", "picture3",
                           "circles",  "polygon",  "rings",    "ellipses", "antialiasing"};
    for (int i = 0; i < 17; i++) s.push_back({names[i], kTouchHello + i});
    addSampleSequence(kTouchSamples, s);
    return s;
  }();
  return screens;
}

// The touch screens, then n presses of key 1, one a second from the hello screen on; the
// seventeenth leaves the anti-aliased lines for the sample sequence.
std::string touchScript(int n) {
  std::string script = kTouchScreensScript;
  for (int i = 0; i < n; i++) {
    char press[64];
    std::snprintf(press, sizeof press, "%.2f key 1 down\n%.2f key 1 up\n", kTouchHello + 0.1 + i,
                  kTouchHello + 0.22 + i);
    script += press;
  }
  return script;
}

int countIndex(const imgconv::Image &image, int index) {
  int n = 0;
  for (int y = 0; y < image.height; y++) {
    for (int x = 0; x < image.width; x++) n += indexAt(image, x, y) == index;
  }
  return n;
}

size_t shotIndex(const std::vector<Screen> &screens, const char *name) {
  for (size_t i = 0; i < screens.size(); i++) {
    if (std::string(screens[i].Name) == name) return i;
  }
  ADD_FAILURE() << "no screen " << name;
  return 0;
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
// pixels their drawing fixes show them: the logo first, the colour bars, the eight pictures and
// the four drawing screens.
void expectEveryScreen(const DemoRun &run, const char *set, const std::vector<Screen> &screens) {
  for (size_t i = 1; i < screens.size(); i++) {
    EXPECT_FALSE(samePixels(run.Shots[i], run.Shots[i - 1])) << "screen " << screens[i].Name << " did not come";
  }
  matchReferences(run, set, screens);
  expectColourBars(run.Shots[shotIndex(screens, "colorbar")]);
  const size_t a = shotIndex(screens, "pictureA");
  expectPictures(run.Shots, {{0, "NebrinLogo"}, {a, "PictureA"}, {a + 1, "PictureB"}, {a + 2, "PictureC"},
                             {a + 3, "PictureD"}, {a + 4, "PictureE"}, {a + 5, "Picture1"}, {a + 6, "Picture2"},
                             {a + 7, "Picture3"}});
  expectDrawingScreens(run.Shots[a + 8], run.Shots[a + 9], run.Shots[a + 10], run.Shots[a + 11]);
}

// Whether a rectangle of a screen holds only black and white, or some grey between them.
bool onlyBlackAndWhite(const imgconv::Image &image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) {
      const int index = indexAt(image, x, y);
      if (index != 0 && index != 15) return false;
    }
  }
  return true;
}

// The sample sequence's screens, the same in both builds.
void checkSampleScreens(const DemoRun &run, const std::vector<Screen> &screens) {
  // The lines: plain in the first column, with mixed greys along their edges in the others;
  // the pointers both anti-aliased.
  const imgconv::Image &lines = run.Shots[shotIndex(screens, "antialiasing")];
  EXPECT_TRUE(onlyBlackAndWhite(lines, 0, 50, 99, 239));
  EXPECT_FALSE(onlyBlackAndWhite(lines, 100, 50, 199, 239));
  EXPECT_FALSE(onlyBlackAndWhite(lines, 200, 50, 319, 239));
  const imgconv::Image &pointers = run.Shots[shotIndex(screens, "hires_antialiasing")];
  EXPECT_FALSE(onlyBlackAndWhite(pointers, 0, 0, 99, 99));
  EXPECT_FALSE(onlyBlackAndWhite(pointers, 100, 0, 199, 99));

  // The message boxes stand on a black desktop.
  for (const char *name : {"messagebox1", "messagebox2"}) {
    const imgconv::Image &box = run.Shots[shotIndex(screens, name)];
    EXPECT_EQ(indexAt(box, 0, 0), 0);
    EXPECT_EQ(indexAt(box, 319, 239), 0);
    EXPECT_GT(countIndex(box, 0), 320 * 200) << name;
  }
  // The banding device draws nothing outside its area (0, 70) to (320, 170), below the heading.
  const imgconv::Image &banding = run.Shots[shotIndex(screens, "banding")];
  for (int y = 171; y < 240; y++) {
    for (int x = 0; x < 320; x++) ASSERT_EQ(indexAt(banding, x, y), 0) << x << "," << y;
  }
  // The moving sine waves: the curve in green from some start p below 90, the same values 15
  // further on in yellow over it, every point of both on the curve area. Curves that pass
  // through the same pixel show the colour drawn last, so green points may show yellow.
  const imgconv::Image &waves = run.Shots[shotIndex(screens, "sine_wave")];
  const int green = greyIndexOf(0x00FF00), yellow = greyIndexOf(0x00FFFF);
  auto sine = [](int i) { return (int)(std::sin(4 * i * 0.0174533) * 140 / 2 + 70); };
  int found = -1;
  for (int p = 0; p < 90 && found < 0; p++) {
    bool all = true;
    for (int i = 0; i < 300 && all; i++) {
      const int g = indexAt(waves, 19 + i, 80 + sine(p + i));
      all = (g == green || g == yellow) && indexAt(waves, 19 + i, 80 + sine(p + 15 + i)) == yellow;
    }
    if (all) found = p;
  }
  EXPECT_GE(found, 0) << "no start whose two curves are both on the screen";
  for (int x = 18; x <= 319; x++) {
    EXPECT_EQ(indexAt(waves, x, 79), 15) << "the frame's top at " << x;
    EXPECT_EQ(indexAt(waves, x, 220), 15) << "the frame's bottom at " << x;
  }
  // The next round begins with the logo, drawn exactly as the first.
  EXPECT_TRUE(samePixels(run.Shots[shotIndex(screens, "logo_again")], run.Shots[0]))
      << "the second round's logo differs from the first";
}

}  // namespace

TEST(DemoTest, TimedBuildShowsEveryScreenOnItsDelaysAlone) {
  const auto &screens = timedScreens();
  DemoRun run = runDemo(ORVANE_TIMEDEMO, "timed", screens, screens.back().Time + 0.5,
                        sampleSequenceScript(kTimedSamples));
  ASSERT_EQ(run.Shots.size(), screens.size());
  EXPECT_EQ(run.Serial.rfind("\r\n orvane demo", 0), 0u) << run.Serial;
  expectEveryScreen(run, "timed", screens);
  // XOR ends with the dialog heading's GUI_SetDefault: the next round's logo is drawn in normal
  // mode on black, exactly as the first (checked with the samples).
  checkSampleScreens(run, screens);
}

TEST(DemoTest, TouchBuildCalibratesThenAdvancesOneScreenPerKeyPress) {
  const auto &screens = touchScreens();
  DemoRun run = runDemo(ORVANE_TOUCHDEMO, "touch", screens, screens.back().Time + 0.2,
                        touchScript(17) + sampleSequenceScript(kTouchSamples));
  ASSERT_EQ(run.Shots.size(), screens.size());
  EXPECT_NE(run.Serial.find("\r\n orvane demo"), std::string::npos);
  // The touch build adds its headings in the 16x16 font above the screens (and the bitmap
  // screen's heading before picture A): the pixels the drawing fixes are the timed build's.
  expectEveryScreen(run, "touch", screens);

  // Each target: a white disc of radius 10 with a red one of radius 5 inside, on red.
  const int red = greyIndexOf(0x0000FF);
  for (auto [shot, x, y] : {std::tuple{1, 15, 224}, std::tuple{3, 304, 15}}) {
    const imgconv::Image &target = run.Shots[(size_t)shot];
    for (int d = 0; d <= 12; d++) {
      const int want = d <= 5 ? red : d <= 10 ? 15 : red;
      EXPECT_EQ(indexAt(target, x, y - d), want) << screens[(size_t)shot].Name << " " << d << " above the centre";
    }
  }
  // The second prompt ends 20 pixels left of its target: ink up to x 283, none beyond.
  const imgconv::Image &target2 = run.Shots[3];
  int inkRight = -1;
  for (int x = 0; x < 290; x++) {
    for (int y = 15; y < 30; y++) inkRight = indexAt(target2, x, y) == 15 ? x : inkRight;
  }
  EXPECT_LE(inkRight, 283);
  EXPECT_GE(inkRight, 278);

  // After the calibration the sampling reports the pen where it is: the touch to go on at
  // (160, 120) and the drawing test's three positions, each shown as a white dot of radius 5.
  const size_t calibrated = run.Serial.find("x=304");
  ASSERT_NE(calibrated, std::string::npos);
  for (const char *line : {"\nx=159,y=120", "\nx=100,y=100", "\nx=149,y=120", "\nx=200,y=149"}) {
    EXPECT_NE(run.Serial.find(line, calibrated), std::string::npos) << line;
  }
  const imgconv::Image &drawing = run.Shots[5];
  for (auto [x, y] : {std::pair{100, 100}, std::pair{149, 120}, std::pair{200, 149}}) {
    EXPECT_EQ(indexAt(drawing, x, y), 15);
    EXPECT_EQ(indexAt(drawing, x + 5, y), 15);
    EXPECT_EQ(indexAt(drawing, x + 6, y), red);
  }
  EXPECT_EQ(countIndex(drawing, 15) + countIndex(drawing, red), 320 * 240) << "dots on red, and no button";
  EXPECT_EQ(countIndex(run.Shots[6], red), 320 * 240) << "lifting the pen wipes the drawing";

  // The keyboard is never painted while the board's key wait blocks: below the headings only
  // the blue background.
  const imgconv::Image &keyboard = run.Shots[7];
  const int blue = greyIndexOf(0xFF0000);
  for (int y = 40; y < 240; y++) {
    for (int x = 0; x < 320; x++) ASSERT_EQ(indexAt(keyboard, x, y), blue) << x << "," << y;
  }
  EXPECT_GT(countIndex(keyboard, 15), 100) << "the headings";

  checkSampleScreens(run, screens);
}

TEST(DemoTest, HeldKeyAdvancesSeveralScreens) {
  // WaitKey does not wait for the release: a key held for half a second runs through screens.
  std::string held = kTouchScreensScript;
  char hold[64];
  std::snprintf(hold, sizeof hold, "%.2f key 2 down\n%.2f key 2 up\n", kTouchHello + 0.1, kTouchHello + 0.6);
  const std::vector<Screen> after = {{"held", kTouchHello + 1.1}};
  DemoRun heldRun = runDemo(ORVANE_TOUCHDEMO, "held", after, kTouchHello + 1.2, held + hold);
  const auto &screens = touchScreens();
  DemoRun pressed = runDemo(ORVANE_TOUCHDEMO, "pressed", screens, screens.back().Time + 0.2, touchScript(15));
  int reached = -1;
  for (size_t i = 0; i < screens.size(); i++) {
    if (samePixels(heldRun.Shots[0], pressed.Shots[i])) reached = (int)i;
  }
  EXPECT_GE(reached, 8 + 3) << "a held key should pass several screens";
}

namespace {

// One run of a sample in a build with every sample wrapped: the heap's free bytes and bytes in
// use before and after it.
struct SampleHeap {
  std::string Name;
  int FreeBefore, FreeAfter, UsedBefore, UsedAfter;
};

// Runs a wrapped build headless and reads its log of the samples' heap figures; every run of a
// sample must leave the heap as it found it.
std::vector<SampleHeap> runSampleHeap(const char *program, const std::string &tag, double until,
                                      const std::string &script) {
  const fs::path log = fs::path(ORVANE_TEST_WORK_DIR) / (tag + ".log");
  fs::remove(log);
  setenv("ORVANE_SAMPLE_HEAP_LOG", log.c_str(), 1);
  runDemo(program, tag, {}, until, script);
  unsetenv("ORVANE_SAMPLE_HEAP_LOG");
  std::ifstream in(log);
  std::vector<SampleHeap> runs;
  SampleHeap h;
  while (in >> h.Name >> h.FreeBefore >> h.FreeAfter >> h.UsedBefore >> h.UsedAfter) {
    EXPECT_EQ(h.FreeAfter, h.FreeBefore) << h.Name << " in run " << runs.size() + 1;
    EXPECT_EQ(h.UsedAfter, h.UsedBefore) << h.Name << " in run " << runs.size() + 1;
    runs.push_back(h);
  }
  return runs;
}

}  // namespace

// Every sample, the touch screens and each run of a sample in both builds, gives the heap back
// as it found it: the same free bytes and the same bytes in use.
TEST(DemoTest, EverySampleReturnsTheHeapToItsBaseline) {
  struct Build {
    const char *Program, *Tag;
    std::vector<Screen> Screens;
    std::string Script;
    std::vector<std::string> Samples;
  };
  const std::vector<std::string> samples = {
      "DemoAntialiasing", "GUIDEMO_Messagebox", "choicemodule", "Dialog_SliderClolor", "Dialog_All",
      "ShowHiresAntialiasing", "Widget_Progbar", "DemoListbox", "DemoButton", "DemoScale",
      "DemoBandingMemdev", "Demo_DrawGraph"};
  std::vector<std::string> touchSamples = samples;
  touchSamples.insert(touchSamples.begin(), "TouchScreens");
  const Build builds[] = {
      {ORVANE_TOUCHDEMO_SAMPLE_HEAP, "touch_heap", touchScreens(),
       touchScript(17) + sampleSequenceScript(kTouchSamples), touchSamples},
      {ORVANE_TIMEDEMO_SAMPLE_HEAP, "timed_heap", timedScreens(), sampleSequenceScript(kTimedSamples), samples},
  };
  for (const Build &b : builds) {
    SCOPED_TRACE(b.Tag);
    std::vector<std::string> seen;
    for (const SampleHeap &run : runSampleHeap(b.Program, b.Tag, b.Screens.back().Time + 0.5, b.Script)) {
      seen.push_back(run.Name);
    }
    EXPECT_EQ(seen, b.Samples) << "each sample of the round once, in order";
  }
}

// The radio-button dialog: its edit field is enabled (a white face) only while the third item,
// "Restart after", is chosen. Board key 2 (right) moves the choice down, key 1 (left) back up.
TEST(DemoTest, ChoiceDialogEnablesItsFieldOnlyForTheThirdItem) {
  const double dialog = kTouchSamples + 2.5;   // the dialog is up
  char keys[200];
  std::snprintf(keys, sizeof keys, "%.2f key 4 tap\n%.2f key 4 tap\n%.2f key 2 tap\n%.2f key 2 tap\n%.2f key 1 tap\n",
                kTouchSamples + 0.6, kTouchSamples + 1.6, dialog + 0.1, dialog + 0.5, dialog + 0.9);
  const std::string script = touchScript(17) + keys;   // the message boxes closed, then the choice
  const std::vector<Screen> shots = {{"suspend", dialog}, {"shut_down", dialog + 0.4},
                                     {"restart_after", dialog + 0.8}, {"shut_down_again", dialog + 1.2}};
  DemoRun run = runDemo(ORVANE_TOUCHDEMO, "choice", shots, dialog + 1.3, script);
  ASSERT_EQ(run.Shots.size(), shots.size());
  const int white = 15;
  for (size_t i = 0; i < shots.size(); i++) {
    // A point of the field's face left of its text, (110, 76) on the screen.
    EXPECT_EQ(indexAt(run.Shots[i], 110, 76) == white, i == 2) << shots[i].Name;
  }
  EXPECT_FALSE(samePixels(run.Shots[1], run.Shots[0])) << "the choice did not move";
  EXPECT_FALSE(samePixels(run.Shots[3], run.Shots[2])) << "the choice did not move back";
}

namespace {

// The soak's input, the same for the same seed (the engine's output is fixed by the standard,
// and the arithmetic on it is ours): taps of the four board keys and strokes of the pen, one
// after another, up to `until`. The keys come in runs of one key: taps of two keys before the
// program looks again hold both, which the board reads as no key, and the progress bars and
// list boxes look only after a pass of several seconds. Every stroke begins on one of the
// calibration's two targets and stays there for a few touch samples, moving by a pixel, so
// that the calibration takes in targets and the touch that ends it lies inside the calibrated
// range whichever targets it took; then the stroke may drag through random points of the
// screen before the pen is lifted.
std::string soakScript(uint32_t seed, double until) {
  std::mt19937 rng(seed);
  auto below = [&](int n) { return (int)(rng() % (uint32_t)n); };
  std::string script;
  auto emit = [&](int ms, const std::string &event) {
    char time[32];
    std::snprintf(time, sizeof time, "%d.%03d ", ms / 1000, ms % 1000);
    script += time + event + "\n";
  };
  const int end = (int)(until * 1000);
  int key = 1, sameKey = 0;
  for (int ms = 300; ms < end;) {
    if (below(16) != 0) {   // a pen stroke is rare: the board prints every touch sample it takes
      if (sameKey-- <= 0) {
        key = 1 + below(4);
        sameKey = below(40);
      }
      emit(ms, "key " + std::to_string(key) + " tap");
      ms += 200 + below(200);   // the key is read before the next event
      continue;
    }
    const bool lowerLeft = below(2) != 0;
    const int tx = lowerLeft ? 15 : 304, ty = lowerLeft ? 224 : 15;
    for (int i = 0, holds = 3 + below(2); i < holds; i++, ms += 100) {
      emit(ms, "pen " + std::to_string(tx + i % 2) + " " + std::to_string(ty));
    }
    for (int i = 0, drags = below(4); i < drags; i++, ms += 50 + below(150)) {
      emit(ms, "pen " + std::to_string(below(320)) + " " + std::to_string(below(240)));
    }
    emit(ms, "pen up");
    ms += 200 + below(300);
  }
  return script;
}

int envOr(const char *name, int fallback) {
  const char *value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Virtual seconds allowed for a round of random input (the calibration, the screens and the
// sample sequence with its twenty seconds of curves).
constexpr double kSoakRoundSeconds = 150;

}  // namespace

// The touch demonstration under random pen and key input, with every sample wrapped: no crash
// and no sanitizer report (the program ends at the time given with status 0), every run of a
// sample gives the heap back, and every round begins with the heap as the first one did.
// ORVANE_SOAK_ROUNDS (default 2) and ORVANE_SOAK_SEED (default 1) make the long soak.
TEST(DemoSoak, RandomInputLeavesTheHeapAtItsBaselineEveryRound) {
  const int rounds = envOr("ORVANE_SOAK_ROUNDS", 2);
  const uint32_t seed = (uint32_t)envOr("ORVANE_SOAK_SEED", 1);
  const double until = rounds * kSoakRoundSeconds;
  std::vector<SampleHeap> starts;   // the calibration opens each round
  for (const SampleHeap &run : runSampleHeap(ORVANE_TOUCHDEMO_SAMPLE_HEAP, "soak", until, soakScript(seed, until))) {
    if (run.Name == "TouchScreens") starts.push_back(run);
  }
  // A round is done when the next has begun.
  ASSERT_GT((int)starts.size(), rounds) << "rounds begun in " << until << " s with seed " << seed;
  for (size_t i = 1; i < starts.size(); i++) {
    EXPECT_EQ(starts[i].FreeBefore, starts[0].FreeBefore) << "free bytes at the start of round " << i + 1;
    EXPECT_EQ(starts[i].UsedBefore, starts[0].UsedBefore) << "bytes in use at the start of round " << i + 1;
  }
}

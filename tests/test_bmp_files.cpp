// BMP files as another tool writes them (tests/bmpfiles: ImageMagick's convert, see its
// make-files.sh): every form draws exactly as convert decodes it, seen through the panel's grey
// levels, and every shortened copy of each file is refused with nothing drawn.
#include "OrvaneTest.h"
#include "Png.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using BmpFileTest = GuiTest;

const std::string kDir = ORVANE_BMP_FILES_DIR;

std::vector<U8> ReadFile(const std::string &Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::vector<U8>(std::istreambuf_iterator<char>(in), {});
}

struct FileCase {
  const char *Name;   // Name.bmp, with its decode Name.png
  const char *Form;
};

const FileCase kFiles[] = {
    {"pal1", "1 bpp"},
    {"pal4", "4 bpp"},
    {"pal8", "8 bpp"},
    {"rgb24", "24 bpp"},
    {"rle8", "RLE8, rows of 29 pixels coded as 32, line ends, end of bitmap"},
    {"rle8_bands", "RLE8, 97-pixel rows of runs, a run of 3 past each row's end"},
    {"rgb555", "16 bpp 5-5-5, no masks"},
    {"rgb555_v5", "16 bpp 5-5-5, masks in a 124-byte header"},
    {"rgb565_v5", "16 bpp 5-6-5, masks in a 124-byte header"},
    {"rgb565_masks", "16 bpp 5-6-5, masks after a 40-byte header"},
    {"argb32", "32 bpp, alpha in the fourth byte"},
    {"argb32_v5", "32 bpp, bit fields with alpha in a 124-byte header"},
    {"xrgb32_masks", "32 bpp, masks after a 40-byte header"},
    {"os2_1", "OS/2 header, 1 bpp"},
    {"os2_4", "OS/2 header, 4 bpp"},
    {"os2_8", "OS/2 header, 8 bpp"},
    {"os2_24", "OS/2 header, 24 bpp"},
};

constexpr int kBackground = 7;   // a grey that none of the pictures' edges hides

// Every pixel of the screen: the reference picture's grey where it lies, else the background.
void ExpectScreen(const imgconv::Image &Ref, int x0, int y0, const std::string &What) {
  int Wrong = 0;
  for (int y = 0; y < LCD_YSIZE && Wrong < 5; y++) {
    for (int x = 0; x < LCD_XSIZE && Wrong < 5; x++) {
      int Want = kBackground;
      if (x >= x0 && x < x0 + Ref.width && y >= y0 && y < y0 + Ref.height) {
        const uint8_t *c = Ref.at(x - x0, y - y0);   // alpha is not read: opaque colour
        Want = (int)LCD_Color2Index((LCD_COLOR)c[0] | (LCD_COLOR)c[1] << 8 | (LCD_COLOR)c[2] << 16);
      }
      const int Got = (int)LCD_L0_GetPixelIndex(x, y);
      if (Got != Want) {
        ADD_FAILURE() << What << ": pixel (" << x << ", " << y << ") is " << Got << ", not " << Want;
        Wrong++;
      }
    }
  }
}

void FillBackground() {
  GUI_SetBkColorIndex(kBackground);
  GUI_Clear();
}

}  // namespace

TEST_F(BmpFileTest, EveryFormDrawsAsTheReferenceDecode) {
  for (const FileCase &c : kFiles) {
    const std::vector<U8> File = ReadFile(kDir + "/" + c.Name + ".bmp");
    imgconv::Image Ref;
    std::string Error;
    ASSERT_TRUE(imgconv::readPng(kDir + "/" + c.Name + ".png", Ref, Error)) << Error;
    ASSERT_FALSE(File.empty()) << c.Name;
    const U32 n = (U32)File.size();
    const std::string What = std::string(c.Name) + " (" + c.Form + ")";
    EXPECT_EQ(GUI_BMP_GetXSizeEx(File.data(), n), Ref.width) << What;
    EXPECT_EQ(GUI_BMP_GetYSizeEx(File.data(), n), Ref.height) << What;
    FillBackground();
    ASSERT_EQ(GUI_BMP_DrawEx(File.data(), n, 30, 40), 0) << What;
    ExpectScreen(Ref, 30, 40, What);
    // Partly off the screen: the part on it is the same, nothing wraps around.
    FillBackground();
    ASSERT_EQ(GUI_BMP_DrawEx(File.data(), n, LCD_XSIZE - 11, -3), 0) << What;
    ExpectScreen(Ref, LCD_XSIZE - 11, -3, What + " at the corner");
  }
}

TEST_F(BmpFileTest, ShortenedFilesDrawNothing) {
  FillBackground();
  const imgconv::Image Blank;
  for (const FileCase &c : kFiles) {
    const std::vector<U8> File = ReadFile(kDir + "/" + c.Name + ".bmp");
    for (U32 n = 0; n < File.size(); n++) {
      ASSERT_NE(GUI_BMP_DrawEx(File.data(), n, 30, 40), 0) << c.Name << ", " << n << " bytes";
      ASSERT_EQ(GUI_BMP_GetXSizeEx(File.data(), n), 0) << c.Name << ", " << n << " bytes";
    }
  }
  ExpectScreen(Blank, 0, 0, "after the shortened files");
}

// png_compare GOT.png WANT.png: exit status 0 when both pictures have the same pixels, else 1
// with the first pixel that differs.
#include "Png.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fputs("usage: png_compare GOT.png WANT.png\n", stderr);
    return 2;
  }
  imgconv::Image got, want;
  std::string error;
  if (!imgconv::readPng(argv[1], got, error) || !imgconv::readPng(argv[2], want, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (got.width != want.width || got.height != want.height) {
    std::fprintf(stderr, "%s is %dx%d, %s %dx%d\n", argv[1], got.width, got.height, argv[2], want.width,
                 want.height);
    return 1;
  }
  for (int y = 0; y < got.height; y++) {
    for (int x = 0; x < got.width; x++) {
      if (std::memcmp(got.at(x, y), want.at(x, y), 4) != 0) {
        std::fprintf(stderr, "%s differs from %s first at pixel %d,%d\n", argv[1], argv[2], x, y);
        return 1;
      }
    }
  }
  return 0;
}

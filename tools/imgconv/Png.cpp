/*
 * Moves pictures between PNG files and memory through libpng. Reading checks the signature, has
 * libpng turn the file's colour format into RGBA and fills Image::rgba through row pointers;
 * writing first picks RGB or RGBA, gathers the bytes and then hands them to libpng. Both
 * directions share one error path: onError stores the message in an ErrorSink and jumps back to
 * the setjmp of the function at work, which frees libpng's structs and returns false with the
 * reason.
 */
#include "Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace imgconv {

namespace {

struct FileCloser {
  void operator()(std::FILE *f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors through longjmp; the message is kept here for the caller.
struct ErrorSink {
  std::string message;
};

// libpng requires that its error handler does not return, hence the jump; the message is copied
// first, as nothing after png_longjmp runs.
void onError(png_structp png, png_const_charp msg) {
  auto *sink = static_cast<ErrorSink *>(png_get_error_ptr(png));
  if (sink) sink->message = msg;
  png_longjmp(png, 1);
}

// Warnings are dropped; without this handler libpng would print them to stderr.
void onWarning(png_structp, png_const_charp) {}

}  // namespace

bool readPng(const std::string &path, Image &image, std::string &error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  png_byte signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    error = path + ": not a PNG file";
    return false;
  }
  ErrorSink sink;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Either png is null or only info is missing; the destroy call copes with both.
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = path + ": out of memory";
    return false;
  }
  std::vector<png_bytep> rows;
  // Everything libpng touches after setjmp is either plain data or owned by objects created
  // before it, so the longjmp leaks nothing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": broken PNG: " + sink.message;
    return false;
  }
  png_init_io(png, file.get());
  // The signature check has already taken 8 bytes from the file, so libpng must not look for them
  // again.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  // Checked before the pixel buffer is sized from these numbers.
  if (width > 65535 || height > 65535) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + ": " + std::to_string(width) + "x" + std::to_string(height) +
            " is larger than a bitmap can be (65535 pixels a side)";
    return false;
  }
  png_set_expand(png);            // palette and low-bit grey to 8 bits, tRNS to alpha
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Must follow the png_set_ calls and precede reading: from here libpng delivers width * 4 bytes
  // a row, which the row pointers rely on.
  png_read_update_info(png, info);
  image.width = int(width);
  image.height = int(height);
  image.rgba.assign(size_t(width) * height * 4, 0);
  rows.resize(height);
  // With width 3, row 1 starts at byte 12. The pointers lead straight into image.rgba, so it must
  // not be resized until reading ends.
  for (png_uint_32 y = 0; y < height; y++) rows[y] = &image.rgba[size_t(y) * width * 4];
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

namespace {

// The rows to write, gathered before libpng's setjmp so that nothing it guards changes after it.
struct Encoded {
  int width, height;
  bool opaque;
  std::vector<uint8_t> data;
};

bool writeEncoded(std::FILE *file, const Encoded &e, std::string &message) {
  ErrorSink sink;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    message = "out of memory";
    return false;
  }
  std::vector<png_bytep> rows(e.height);
  for (int y = 0; y < e.height; y++)
    rows[y] = const_cast<png_bytep>(&e.data[size_t(y) * e.width * (e.opaque ? 3 : 4)]);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    message = sink.message;
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, e.width, e.height, 8, e.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const std::string &path, const Image &image, std::string &error) {
  Encoded e{image.width, image.height, true, {}};
  // Byte 3 of each pixel is its alpha; a single value below 0xFF keeps the alpha channel for the
  // whole file.
  for (size_t i = 3; i < image.rgba.size(); i += 4) e.opaque = e.opaque && image.rgba[i] == 0xFF;
  const int channels = e.opaque ? 3 : 4;
  e.data.resize(size_t(image.width) * image.height * channels);
  for (size_t i = 0, n = size_t(image.width) * image.height; i < n; i++)
    std::memcpy(&e.data[i * channels], &image.rgba[i * 4], channels);

  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = path + ": cannot create: " + std::strerror(errno);
    return false;
  }
  std::string message;
  if (!writeEncoded(file.get(), e, message)) {
    error = path + ": cannot write PNG: " + message;
    return false;
  }
  // stdio may still hold the last bytes. Flushing here brings a failed write to light, whereas
  // FileCloser ignores what fclose returns.
  if (std::fflush(file.get()) != 0) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace imgconv

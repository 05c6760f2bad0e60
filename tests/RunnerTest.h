// Helpers of the tests that run simulator programs headless: a work directory per test, files
// read and written whole, a program run with its exit status, and grey PNGs read back.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace runnertest {

namespace fs = std::filesystem;

// A fresh directory per test, so that the suite's tests may run side by side.
inline fs::path workDir() {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(ORVANE_TEST_WORK_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

inline std::string readFile(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const fs::path &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

// Runs the program in dir with the arguments; returns its exit status, stderr in `err`.
inline int runProgram(const char *program, const fs::path &dir, const std::string &args, std::string &err) {
  const fs::path errFile = dir / "stderr.txt";
  const std::string cmd = std::string("cd '") + dir.string() + "' && '" + program + "' " + args +
                          " >stdout.txt 2>'" + errFile.string() + "'";
  int status = std::system(cmd.c_str());
  err = readFile(errFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An 8-bit grey PNG as rows of bytes; empty when the file is not one.
inline std::vector<uint8_t> readGreyPng(const fs::path &path, int &width, int &height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> pixels;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return pixels;
  image.format = PNG_FORMAT_GRAY;
  pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
  width = (int)image.width;
  height = (int)image.height;
  return pixels;
}

// What a program reported on the serial line, one entry per report: the pieces that begin with
// one of the prefixes, each up to the end of its line. The sampling interrupt's '+' and
// coordinate lines interleave with them, so a '+' also ends a report.
inline std::vector<std::string> serialReports(const std::string &serial, std::initializer_list<const char *> prefixes) {
  std::vector<std::string> v;
  for (size_t at = 0; at < serial.size(); at++) {
    for (const char *prefix : prefixes) {
      if (serial.compare(at, std::char_traits<char>::length(prefix), prefix) == 0) {
        const size_t end = serial.find_first_of("\r\n+", at);
        v.push_back(serial.substr(at, end - at));
        at = end == std::string::npos ? serial.size() : end;
        break;
      }
    }
  }
  return v;
}

}  // namespace runnertest

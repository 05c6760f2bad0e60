#include "Quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace imgconv {

namespace {

using Rgb = std::array<int, 3>;

Rgb channels(uint32_t c) { return {redOf(c), greenOf(c), blueOf(c)}; }
uint32_t packed(const Rgb &c) { return packColor(c[0], c[1], c[2]); }

// The weighted mean of colours from their channel sums and total weight, rounded.
uint32_t meanOf(const double sum[3], double weight) {
  Rgb c;
  for (int k = 0; k < 3; k++) c[k] = std::clamp(int(std::lround(sum[k] / weight)), 0, 255);
  return packed(c);
}

struct Entry {        // one distinct colour of the picture and how often it occurs
  Rgb c;
  double count;
};

struct Box {
  size_t begin, end;  // range in the entry array
  double sse;         // weighted squared error against the box mean
};

double boxError(const std::vector<Entry> &e, size_t begin, size_t end) {
  double n = 0, s[3] = {0, 0, 0}, q = 0;
  for (size_t i = begin; i < end; i++) {
    n += e[i].count;
    for (int k = 0; k < 3; k++) {
      s[k] += e[i].count * e[i].c[k];
      q += e[i].count * double(e[i].c[k]) * e[i].c[k];
    }
  }
  if (n == 0) return 0;
  return q - (s[0] * s[0] + s[1] * s[1] + s[2] * s[2]) / n;
}

// Splits a box along the axis and at the place that leave the least error in the two halves.
// Returns false when the box holds a single colour.
bool splitBox(std::vector<Entry> &e, const Box &box, Box &lower, Box &upper) {
  if (box.end - box.begin < 2) return false;
  double best = -1;
  int bestAxis = 0;
  size_t bestCut = 0;
  std::vector<Entry> work(e.begin() + box.begin, e.begin() + box.end);
  for (int axis = 0; axis < 3; axis++) {
    std::stable_sort(work.begin(), work.end(),
                     [axis](const Entry &a, const Entry &b) { return a.c[axis] < b.c[axis]; });
    // Prefix sums give each cut's error in one pass: sse = q - |s|^2 / n for both halves.
    const size_t n = work.size();
    std::vector<double> cn(n + 1, 0), cq(n + 1, 0);
    std::vector<std::array<double, 3>> cs(n + 1, {0, 0, 0});
    for (size_t i = 0; i < n; i++) {
      cn[i + 1] = cn[i] + work[i].count;
      cq[i + 1] = cq[i];
      for (int k = 0; k < 3; k++) {
        cs[i + 1][k] = cs[i][k] + work[i].count * work[i].c[k];
        cq[i + 1] += work[i].count * double(work[i].c[k]) * work[i].c[k];
      }
    }
    auto sse = [&](size_t a, size_t b) {
      double nn = cn[b] - cn[a], s2 = 0;
      for (int k = 0; k < 3; k++) {
        double s = cs[b][k] - cs[a][k];
        s2 += s * s;
      }
      return (cq[b] - cq[a]) - s2 / nn;
    };
    for (size_t cut = 1; cut < n; cut++) {
      if (work[cut].c[axis] == work[cut - 1].c[axis]) continue;  // equal values stay together
      double err = sse(0, cut) + sse(cut, n);
      if (best < 0 || err < best) {
        best = err;
        bestAxis = axis;
        bestCut = cut;
      }
    }
  }
  if (best < 0) return false;
  std::stable_sort(e.begin() + box.begin, e.begin() + box.end,
                   [bestAxis](const Entry &a, const Entry &b) { return a.c[bestAxis] < b.c[bestAxis]; });
  size_t cut = box.begin + bestCut;
  lower = {box.begin, cut, boxError(e, box.begin, cut)};
  upper = {cut, box.end, boxError(e, cut, box.end)};
  return true;
}

int distance2(const Rgb &a, uint32_t c) {
  const Rgb b = channels(c);
  int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
  return dr * dr + dg * dg + db * db;
}

// Index of the nearest palette entry in [first, palette.size()); ties go to the lower index.
int nearest(const std::vector<uint32_t> &palette, size_t first, const Rgb &c) {
  int best = int(first), bestD = distance2(c, palette[first]);
  for (size_t i = first + 1; i < palette.size() && bestD > 0; i++) {
    int d = distance2(c, palette[i]);
    if (d < bestD) {
      bestD = d;
      best = int(i);
    }
  }
  return best;
}

uint32_t meanColor(const std::vector<Entry> &e, size_t begin, size_t end) {
  double n = 0, s[3] = {0, 0, 0};
  for (size_t i = begin; i < end; i++) {
    n += e[i].count;
    for (int k = 0; k < 3; k++) s[k] += e[i].count * e[i].c[k];
  }
  return meanOf(s, n);
}

std::vector<uint32_t> medianCut(std::vector<Entry> entries, int colors) {
  std::vector<Box> boxes{{0, entries.size(), boxError(entries, 0, entries.size())}};
  while (int(boxes.size()) < colors) {
    // The box with the largest error is split first; boxes that cannot split are skipped.
    std::vector<size_t> order(boxes.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return boxes[a].sse > boxes[b].sse; });
    bool split = false;
    for (size_t i : order) {
      Box lower, upper;
      if (boxes[i].sse > 0 && splitBox(entries, boxes[i], lower, upper)) {
        boxes[i] = lower;
        boxes.push_back(upper);
        split = true;
        break;
      }
    }
    if (!split) break;
  }
  std::vector<uint32_t> palette;
  for (const Box &b : boxes) palette.push_back(meanColor(entries, b.begin, b.end));

  // k-means over the distinct colours: each entry moves to the mean of the colours nearest
  // to it. A few rounds remove most of median cut's error; empty entries keep their place.
  for (int round = 0; round < 8; round++) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Entry &e : entries) {
      auto &s = sums[nearest(palette, 0, e.c)];
      for (int k = 0; k < 3; k++) s[k] += e.count * e.c[k];
      s[3] += e.count;
    }
    bool moved = false;
    for (size_t i = 0; i < palette.size(); i++) {
      if (sums[i][3] == 0) continue;
      uint32_t c = meanOf(sums[i].data(), sums[i][3]);
      moved = moved || c != palette[i];
      palette[i] = c;
    }
    if (!moved) break;
  }
  return palette;
}

int brightness(uint32_t c) { return 299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c); }

Rgb blended(const uint8_t *p, uint32_t background) {
  const int a = p[3];
  const Rgb bg = channels(background);
  Rgb c;
  for (int k = 0; k < 3; k++) c[k] = (p[k] * a + bg[k] * (255 - a) + 127) / 255;
  return c;
}

// The colour a pixel is matched against: as it stands where transparent pixels become holes
// (the rest count as opaque), else blended onto the background.
Rgb wanted(const uint8_t *p, bool transparent, uint32_t background) {
  return transparent ? Rgb{p[0], p[1], p[2]} : blended(p, background);
}

}  // namespace

Indexed quantize(const Image &image, const QuantizeOptions &options) {
  Indexed out;
  out.width = image.width;
  out.height = image.height;
  out.hasTrans = options.transparent;
  const size_t n = size_t(image.width) * image.height;
  out.pixels.assign(n, 0);

  auto isHole = [&](size_t i) { return options.transparent && image.rgba[i * 4 + 3] < 128; };
  std::vector<Rgb> colors(n);
  std::map<uint32_t, double> histogram;   // ordered, so that the result does not depend on hashing
  for (size_t i = 0; i < n; i++) {
    if (isHole(i)) continue;
    colors[i] = wanted(&image.rgba[i * 4], options.transparent, options.background);
    histogram[packed(colors[i])] += 1;
  }

  const int available = options.maxColors - (options.transparent ? 1 : 0);
  std::vector<uint32_t> palette;
  if (int(histogram.size()) <= available) {
    for (const auto &h : histogram) palette.push_back(h.first);
  } else {
    std::vector<Entry> entries;
    for (const auto &h : histogram)
      entries.push_back({channels(h.first), h.second});
    palette = medianCut(std::move(entries), available);
  }
  std::stable_sort(palette.begin(), palette.end(), [](uint32_t a, uint32_t b) {
    return brightness(a) != brightness(b) ? brightness(a) < brightness(b) : a < b;
  });
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  const size_t first = options.transparent ? 1 : 0;
  if (options.transparent) palette.insert(palette.begin(), options.background);
  if (palette.empty()) palette.push_back(options.background);   // an all-transparent picture
  out.palette = palette;

  if (!options.dither) {
    std::unordered_map<uint32_t, uint8_t> cache;
    for (size_t i = 0; i < n; i++) {
      if (isHole(i)) continue;
      uint32_t key = packed(colors[i]);
      auto it = cache.find(key);
      if (it == cache.end()) it = cache.emplace(key, uint8_t(nearest(palette, first, colors[i]))).first;
      out.pixels[i] = it->second;
    }
    return out;
  }

  // Floyd-Steinberg: each pixel's error goes 7/16 right, 3/16 down-left, 5/16 down, 1/16
  // down-right; holes neither take nor pass on error. Targets are first held inside the range
  // the palette spans: no mix of entries reaches beyond it, and the error of a colour outside
  // would only pile up and spill into the next area.
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (size_t i = first; i < palette.size(); i++) {
    const Rgb c = channels(palette[i]);
    for (int k = 0; k < 3; k++) {
      lo[k] = std::min(lo[k], c[k]);
      hi[k] = std::max(hi[k], c[k]);
    }
  }
  std::vector<std::array<double, 3>> err(size_t(image.width + 2) * 2, {0, 0, 0});
  for (int y = 0; y < image.height; y++) {
    auto *cur = &err[size_t(y % 2) * (image.width + 2) + 1];
    auto *next = &err[size_t((y + 1) % 2) * (image.width + 2) + 1];
    for (int x = -1; x <= image.width; x++) next[x] = {0, 0, 0};
    for (int x = 0; x < image.width; x++) {
      size_t i = size_t(y) * image.width + x;
      if (isHole(i)) continue;
      double target[3];
      Rgb want;
      for (int k = 0; k < 3; k++) {
        target[k] = std::clamp(colors[i][k] + cur[x][k], double(lo[k]), double(hi[k]));
        want[k] = int(std::lround(target[k]));
      }
      int idx = nearest(palette, first, want);
      out.pixels[i] = uint8_t(idx);
      const Rgb got = channels(palette[idx]);
      for (int k = 0; k < 3; k++) {
        double e = target[k] - got[k];
        cur[x + 1][k] += e * 7 / 16;
        next[x - 1][k] += e * 3 / 16;
        next[x][k] += e * 5 / 16;
        next[x + 1][k] += e * 1 / 16;
      }
    }
  }
  return out;
}

double meanSquaredError(const Image &image, const Indexed &indexed, uint32_t background) {
  double sum = 0;
  size_t count = 0;
  for (size_t i = 0, n = size_t(image.width) * image.height; i < n; i++) {
    if (indexed.hasTrans && indexed.pixels[i] == 0) continue;
    const Rgb want = wanted(&image.rgba[i * 4], indexed.hasTrans, background);
    const Rgb got = channels(indexed.palette[indexed.pixels[i]]);
    for (int k = 0; k < 3; k++) sum += double(want[k] - got[k]) * (want[k] - got[k]);
    count += 3;
  }
  return count ? sum / count : 0;
}

bool parseRgbHex(const std::string &text, uint32_t &color) {
  char *end = nullptr;
  const unsigned long rgb = std::strtoul(text.c_str(), &end, 16);
  if (text.size() != 6 || *end != '\0') return false;
  color = packColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
  return true;
}

double psnr(double mse) { return mse <= 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse); }

}  // namespace imgconv


/*
 * Reduces RGBA pixels to a palette of at most 256 colours plus one index per pixel, by median cut.
 * fitPalette counts distinct colours as packed keys, splits them into boxes that are runs of one
 * shared entry vector, and turns each box into its weighted average. Sorting inside a box reorders
 * only its own run, so the other boxes' bounds stay valid. paletteError then measures the loss
 * against the same pixels.
 */
#include "tools/assetgen/palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>

namespace morvane::assets {

namespace {

constexpr size_t kMostColours = 256;

using Key = std::uint32_t;

// Packs red into the top byte and alpha into the lowest, so a visible pixel never yields 0 and
// that key can stand for clear alone.
Key keyOf(const std::uint8_t* p) {
  if (p[3] == 0) return 0;  // every clear pixel is the same colour
  return Key(p[0]) << 24 | Key(p[1]) << 16 | Key(p[2]) << 8 | p[3];
}

int channel(Key key, int c) { return int(key >> (24 - 8 * c) & 0xff); }

struct Entry {
  Key key;
  std::uint64_t count;
};

// A box of median cut: a run of entries of one colour region.
struct Box {
  size_t begin, end;
  int widest = 0, range = 0;
};

// Starting range at -1 means even a single-colour box gets a channel, with range 0; on a tie the
// earlier channel wins.
void measure(const std::vector<Entry>& entries, Box& box) {
  std::array<int, 4> low{255, 255, 255, 255}, high{0, 0, 0, 0};
  for (size_t i = box.begin; i < box.end; ++i)
    for (int c = 0; c < 4; ++c) {
      low[c] = std::min(low[c], channel(entries[i].key, c));
      high[c] = std::max(high[c], channel(entries[i].key, c));
    }
  box.range = -1;
  for (int c = 0; c < 4; ++c)
    if (high[c] - low[c] > box.range) box.range = high[c] - low[c], box.widest = c;
}

Rgba average(const std::vector<Entry>& entries, const Box& box) {
  std::array<std::uint64_t, 4> sum{};
  std::uint64_t weight = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int c = 0; c < 4; ++c) sum[c] += std::uint64_t(channel(entries[i].key, c)) * entries[i].count;
    weight += entries[i].count;
  }
  // Adding half the weight rounds to nearest: values 10 and 13, one pixel each, give (23 + 1) / 2
  // = 12.
  auto mean = [&](int c) { return std::uint8_t((sum[c] + weight / 2) / weight); };
  return {mean(0), mean(1), mean(2), std::max<std::uint8_t>(1, mean(3))};
}

}  // namespace

Palette fitPalette(const std::vector<std::uint8_t>& rgba) {
  const size_t pixels = rgba.size() / 4;
  std::unordered_map<Key, std::uint64_t> counts;
  for (size_t i = 0; i < pixels; ++i) ++counts[keyOf(&rgba[i * 4])];
  std::vector<Entry> entries;
  bool clear = counts.count(0) != 0;
  for (auto [key, count] : counts)
    if (key != 0) entries.push_back({key, count});
  // Hash map order is unspecified, so sorting keeps the palette the same for the same pixels.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

  // The clear colour is entry 0; the others share what is left.
  const size_t room = kMostColours - (clear ? 1 : 0);
  std::vector<Box> boxes;
  if (!entries.empty()) {
    boxes.push_back({0, entries.size()});
    measure(entries, boxes[0]);
  }
  // With no more distinct colours than room, this runs until each has its own box, and the palette
  // is exact.
  while (boxes.size() < room && boxes.size() < entries.size()) {
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return a.range < b.range || (a.range == b.range && a.begin > b.begin);
    });
    if (widest->range <= 0) break;
    Box box = *widest;
    int c = box.widest;
    std::sort(entries.begin() + long(box.begin), entries.begin() + long(box.end), [c](const Entry& a, const Entry& b) {
      return channel(a.key, c) < channel(b.key, c) || (channel(a.key, c) == channel(b.key, c) && a.key < b.key);
    });
    // Split where half the box's pixels lie on each side.
    std::uint64_t total = 0, seen = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
    size_t cut = box.begin + 1;
    // Stopping one short of the end leaves both halves non-empty. Counts 1, 1, 5 cut before the
    // last entry; 5, 1, 1 cut after the first, as 5 * 2 >= 7.
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
      seen += entries[i].count;
      cut = i + 1;
      if (seen * 2 >= total) break;
    }
    Box low{box.begin, cut}, high{cut, box.end};
    measure(entries, low);
    measure(entries, high);
    *widest = low;
    // Appending may reallocate the vector and invalidate widest, so the low half is stored first.
    boxes.push_back(high);
  }

  Palette palette;
  std::unordered_map<Key, std::uint8_t> indexOf;
  if (clear) {
    palette.colours.push_back({0, 0, 0, 0});
    indexOf[0] = 0;
  }
  for (const Box& box : boxes) {
    auto index = std::uint8_t(palette.colours.size());
    palette.colours.push_back(average(entries, box));
    for (size_t i = box.begin; i < box.end; ++i) indexOf[entries[i].key] = index;
  }
  palette.indices.resize(pixels);
  for (size_t i = 0; i < pixels; ++i) palette.indices[i] = indexOf.at(keyOf(&rgba[i * 4]));
  return palette;
}

// Averages each visible pixel's largest channel difference; clear pixels are left out, and an
// image with none visible gives 0.
double paletteError(const std::vector<std::uint8_t>& rgba, const Palette& palette) {
  std::uint64_t sum = 0, shown = 0;
  for (size_t i = 0; i < palette.indices.size(); ++i) {
    const std::uint8_t* p = &rgba[i * 4];
    if (p[3] == 0) continue;
    const Rgba& c = palette.colours[palette.indices[i]];
    sum += std::max({std::abs(c.r - p[0]), std::abs(c.g - p[1]), std::abs(c.b - p[2]), std::abs(c.a - p[3])});
    ++shown;
  }
  return shown ? double(sum) / double(shown) : 0;
}

}  // namespace morvane::assets

// morvane-contact-sheet: lays screenshots out in a grid, each with a caption
// under it and a title above them all, into one PNG (for artists and
// developers looking at a level stage by stage; scripts/art-sheets makes
// the screenshots).
//   morvane-contact-sheet OUT.png TITLE [--columns N] [--scale S] (PICTURE CAPTION)...
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: morvane-contact-sheet OUT.png TITLE [--columns N] [--scale S] (PICTURE.png CAPTION)...\n";
// In sheet pixels, unaffected by --scale: the space around cells, the caption strip under each and
// the title band on top.
constexpr double kGap = 16, kCaption = 26, kTitle = 48;
constexpr const char* kFont = "DejaVu Sans";

// Owns its surface; main destroys it once it is drawn.
struct Shot {
  std::string caption;
  cairo_surface_t* picture;
};

// `x`, `y` is the left end of the baseline, not the top of the letters, and the colour is the
// context's current source.
void text(cairo_t* cr, double x, double y, const std::string& words, double size) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, words.c_str());
}

}  // namespace

// Returns 2 for a bad command line and 1 when a picture cannot be read or the sheet written.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << kUsage;
    return 2;
  }
  std::string out = argv[1], title = argv[2];
  int columns = 6;
  double scale = 0.25;
  std::vector<Shot> shots;
  for (int i = 3; i < argc; ++i) {
    std::string word = argv[i];
    // Options may stand between pictures, yet apply to the whole sheet, since layout starts after
    // this loop. Text that is not a number reads as 0: one column, or a scale refused below.
    if ((word == "--columns" || word == "--scale") && i + 1 < argc) {
      (word == "--columns" ? void(columns = std::max(1, std::atoi(argv[++i]))) : void(scale = std::atof(argv[++i])));
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "morvane-contact-sheet: " << word << " has no caption\n" << kUsage;
      return 2;
    }
    cairo_surface_t* picture = cairo_image_surface_create_from_png(word.c_str());
    // Cairo reports a failed load through the surface's status, not a null pointer.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
      std::cerr << "morvane-contact-sheet: cannot read " << word << "\n";
      return 1;
    }
    shots.push_back({argv[++i], picture});
  }
  if (shots.empty() || scale <= 0) {
    std::cerr << kUsage;
    return 2;
  }
  // The largest scaled width and height set one cell size for all, so pictures of mixed sizes
  // still line up.
  double cellW = 0, cellH = 0;
  for (const Shot& s : shots) {
    cellW = std::max(cellW, cairo_image_surface_get_width(s.picture) * scale);
    cellH = std::max(cellH, cairo_image_surface_get_height(s.picture) * scale);
  }
  // Eight shots in six columns give (8 + 5) / 6 = 2 rows; three shots use only three columns, so
  // the sheet has no empty ones.
  int used = std::min<int>(columns, int(shots.size())), rows = int((shots.size() + columns - 1) / columns);
  int width = int(std::ceil(kGap + used * (cellW + kGap)));
  int height = int(std::ceil(kTitle + rows * (cellH + kCaption + kGap)));
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.2);
  text(cr, kGap, kTitle - 14, title, 26);
  for (std::size_t n = 0; n < shots.size(); ++n) {
    // With six columns, shot 7 (from 0) lands in column 1 of row 1.
    double x = kGap + double(n % columns) * (cellW + kGap), y = kTitle + double(n / columns) * (cellH + kCaption + kGap);
    // Keeps the move and scaling to the picture alone, so the caption is drawn at full size.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, shots[n].picture, 0, 0);
    // The filter belongs to the source pattern, so it must be set after the picture becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.15, 0.12, 0.2);
    // Measured from the cell's height, not the picture's, so captions in a row share a baseline.
    text(cr, x, y + cellH + 19, shots[n].caption, 15);
    cairo_surface_destroy(shots[n].picture);
  }
  cairo_destroy(cr);
  cairo_status_t written = cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
  if (written != CAIRO_STATUS_SUCCESS) {
    std::cerr << "morvane-contact-sheet: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

#include "tools/assetgen/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/palette.h"

namespace morvane::assets {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
  // libpng must not return from its error handler; we leave through longjmp.
  (void)message;
  png_longjmp(png, 1);
}

// The libpng calls alone, so that nothing with a destructor lives across
// the longjmp of its error handler. Without colours the rows are RGBA.
// False when libpng failed.
bool write(png_structp png, png_infop info, std::FILE* file, png_uint_32 width, png_uint_32 height, png_colorp colours,
           png_bytep alphas, int count, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, count > 0 ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (count > 0) {
    png_set_PLTE(png, info, colours, count);
    png_set_tRNS(png, info, alphas, count, nullptr);
  }
  png_set_compression_level(png, 9);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace

void writePng(const Canvas& canvas, const std::filesystem::path& path) {
  // Indexed colour where a palette of 256 holds the picture: the page
  // downloads every picture, and that is about half the bytes of RGBA for
  // art like ours. Soft shading over a large area would come out in bands
  // (seen on a big screen), so such a picture keeps its full colour.
  const std::vector<std::uint8_t> pixels = canvas.pixels();
  Palette palette = fitPalette(pixels);
  if (paletteError(pixels, palette) > kMostPaletteError) palette = {};
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (const Rgba& c : palette.colours) {
    colours.push_back({c.r, c.g, c.b});
    alphas.push_back(c.a);
  }
  const bool indexed = !colours.empty();
  const std::uint8_t* first = indexed ? palette.indices.data() : pixels.data();
  const size_t rowBytes = static_cast<size_t>(canvas.width()) * (indexed ? 1 : 4);
  std::vector<png_bytep> rows(static_cast<size_t>(canvas.height()));
  for (int y = 0; y < canvas.height(); ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(first + static_cast<size_t>(y) * rowBytes);

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng could not start for " + path.string());
  }
  bool written = write(png, info, file.get(), static_cast<png_uint_32>(canvas.width()),
                              static_cast<png_uint_32>(canvas.height()), colours.data(), alphas.data(),
                              static_cast<int>(colours.size()), rows.data());
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("libpng failed writing " + path.string());
}

}  // namespace morvane::assets

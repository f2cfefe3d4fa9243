#include "tools/assetgen/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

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

}  // namespace

void writePng(const Canvas& canvas, const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng could not start for " + path.string());
  }
  std::vector<png_bytep> rows(static_cast<size_t>(canvas.height()));
  const std::vector<std::uint8_t> pixels = canvas.pixels();
  const auto* data = pixels.data();
  for (int y = 0; y < canvas.height(); ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(data + static_cast<size_t>(y) * canvas.width() * 4);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed writing " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()), static_cast<png_uint_32>(canvas.height()), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The page downloads every picture: the smallest files zlib makes.
  png_set_compression_level(png, 9);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace morvane::assets

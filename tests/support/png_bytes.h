// PNG files put together chunk by chunk, for tests that break them on purpose.
#pragma once
#include <cstdint>
#include <string>

// One chunk: its length, type, data and a right checksum.
std::string pngChunk(const std::string& type, const std::string& data);
// The bytes as zlib compresses image data.
std::string deflated(const std::string& raw);
// A whole PNG file of `width` x `height` pixels of one colour, as SDL_image writes it.
std::string solidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
